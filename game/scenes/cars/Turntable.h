#pragma once

#include "engine/core/Component.h"

namespace game {

/// Turns its object about the world's up axis at a steady rate, as the garage shows a car.
class Turntable : public engine::Component {
public:
    /// Degrees per second; positive turns anticlockwise seen from above.
    float degreesPerSecond = 20.0f;

    /// Turns by one frame's worth.
    void Update() override;
};

} // namespace game
