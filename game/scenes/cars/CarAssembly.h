#pragma once

#include "game/scenes/cars/CarDesign.h"

#include <memory>
#include <string>

namespace engine {
class Entity;
}

namespace game {

/// Puts a car object together from its design. The root carries the rigid body, the vehicle
/// controller, its chase-camera pose and a box collider that stays off until the car is crushed;
/// children in order: 0 "Body" (chassis collider; dust emitters, then the "Intact" model and the inactive
/// "Wreck"), 1 "CameraTarget", 2 "All Audio Sources" and 3 "CheckCarDestroy" (roof trigger; both
/// inactive until launch), 4 "FlipSensor", 5 "FlipZones" (checkSt1..4), the four wheel mounts, "Wheels"
/// (the four wheel models), then "Smoke" and "Fire" (inactive), "DriverSeat", and the tail-pipe flames
/// "ExhaustLeft", "BoostLeft", "ExhaustRight", "BoostRight".
class CarAssembly {
public:
    /// Radius of the circle the flip sensor turns on about the car's origin, metres.
    static constexpr float kFlipRadius = 1.2f;
    /// Height of the wheel mounts above the car's origin, metres.
    static constexpr float kMountHeight = -0.2f;
    /// Fastest spin of a car, radians per second.
    static constexpr float kMaxSpin = 14.0f;
    /// Suspension stiffness per kilogram, as the default car.
    static constexpr float kSpring = 40.0f;

    /// Height of the car's origin above flat ground when it rests on its wheels.
    static float rideHeight(const CarDesign& design);
    /// A detached car tree; `tag` goes on the root and on every collider ("Player" or "Enemy").
    static std::unique_ptr<engine::Entity> build(const CarDesign& design, const std::string& tag);
};

} // namespace game
