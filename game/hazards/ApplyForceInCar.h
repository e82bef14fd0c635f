#pragma once

#include "engine/core/Component.h"
#include "game/hazards/CarPresence.h"

namespace game {

/// Booster strip: a car entering it is set moving straight down the track at a fixed speed, the
/// opponent at half of it.
class ApplyForceInCar : public engine::Component {
public:
    /// Speed the player's car leaves the booster with, metres per second.
    float force = 3000000.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    CarPresence inside_;
};

} // namespace game
