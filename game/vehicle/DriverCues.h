#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class RigidBody;
class VehicleController;
} // namespace engine

namespace game {

class HealthScript;

/// Calls the driver's pose operations at the moments of the car's run: the stunt pose when the car
/// leaves the ground for a jump, back in the seat on landing, the hands up after a landed flip and at
/// the finish, the ragdoll when the car is wrecked (an opponent's driver just goes with its car).
class DriverCues : public engine::Component {
public:
    /// Airborne this long, seconds, before it counts as a stunt rather than a bump.
    static constexpr float kStuntAfter = 0.25f;
    /// Degrees the car must turn over in one jump for a flip.
    static constexpr float kFlipDegrees = 300.0f;

    /// Told the seconds in the air when the car comes down from a stunt-length jump.
    std::function<void(float)> landed;

    void Start() override;
    void Update() override;

private:
    bool grounded() const;
    void takeOff();
    void land();

    engine::Ref<engine::VehicleController> car_;
    engine::Ref<engine::RigidBody> body_;
    engine::Ref<HealthScript> health_;
    float airborne_ = 0.0f;
    float turned_ = 0.0f;
    bool flying_ = false;
    bool cheered_ = false;
    bool crashed_ = false;
};

} // namespace game
