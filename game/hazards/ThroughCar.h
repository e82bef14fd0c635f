#pragma once

#include "engine/core/Component.h"
#include "game/hazards/CarPresence.h"

#include <cstdint>

namespace game {

/// Launch pad: a car rolling onto it is stopped dead and thrown forward and up while the pad flips up
/// behind it and folds back a second later.
class ThroughCar : public engine::Component {
public:
    /// Set to flip the pad on the next frame (bound in the scene).
    bool _through = false;
    /// Seconds the pad takes to flip up, and again to fold back.
    float _speed = 0.2f;
    /// Forward push; the player's lift is this over `carYFactor`, the opponent's a quarter of it.
    float force = 0.0f;
    float carYFactor = 1.0f;
    /// Nose-over torque impulse given to the player's car about x.
    float _rtForce = 0.0f;
    /// 0 an impulse, 1 an ordinary force, anything else no push.
    std::int32_t _forcetype = 0;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Flips the pad up and folds it back 1 s later.
    void flip();

private:
    CarPresence inside_;
};

} // namespace game
