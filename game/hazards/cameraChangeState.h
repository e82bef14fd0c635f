#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/hazards/CarPresence.h"

namespace game {

/// A track trigger that runs the view changes bound to it when a car with colliders tagged "Player"
/// enters: once per car, not once per collider.
class cameraChangeState : public engine::Component {
public:
    /// The operations bound in the scene.
    engine::UiEvent<> ontriggerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    CarPresence inside_;
};

} // namespace game
