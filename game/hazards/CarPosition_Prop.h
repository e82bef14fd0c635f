#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/CarPresence.h"

namespace engine {
class Entity;
}

namespace game {

/// Side-lane marker: a car passing it takes the marker's x as its lane; for the player's car it also
/// switches the rounded-path view on or off. A car counts once however many of its colliders pass.
class CarPosition_Prop : public engine::Component {
public:
    /// True at the way onto a rounded path, false at the way off.
    bool InRoundedPath = false;
    /// What the rounded-path view watches while the car is on it.
    engine::Ref<engine::Entity> _centerpointGm;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static void settle(engine::Entity& car);

    CarPresence inside_;
};

} // namespace game
