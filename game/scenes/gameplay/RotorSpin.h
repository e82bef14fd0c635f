#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

/// Turns its object about a local axis at a steady rate: the helicopter's rotors.
class RotorSpin : public engine::Component {
public:
    /// Local axis the object turns about.
    engine::Vector3 axis = engine::Vector3::up();
    /// Degrees per second.
    float degreesPerSecond = 1440.0f;

    void Update() override;
};

} // namespace game
