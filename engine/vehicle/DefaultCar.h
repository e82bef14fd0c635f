#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine {

class Entity;
class Scene;

/// Builds the tuned arcade stunt car: a 1200-kg body on four wheels, all-wheel drive, about 120 km/h in
/// four seconds, soft enough to land a 10-m drop. Children in order: "Body" (the chassis collider),
/// "CameraTarget", the four wheel mounts, then the four wheel models.
class DefaultCar {
public:
    static constexpr float kMass = 1200.0f;
    /// Chassis box, metres; the car's origin is its centre.
    static constexpr Vector3 kBodySize{1.8f, 0.7f, 4.2f};
    /// Height of the car's origin above flat ground when it rests on its wheels.
    static constexpr float kRideHeight = 0.87f;

    /// Makes the car in `scene` with its origin at `position`, facing +z.
    static Entity& build(Scene& scene, const Vector3& position, const std::string& name = "Car");
};

} // namespace engine
