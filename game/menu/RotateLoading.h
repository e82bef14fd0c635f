#pragma once

#include "engine/core/Component.h"

namespace game {

/// A loading spinner: turns about its z axis every physics step, slowly even while the game is paused.
class RotateLoading : public engine::Component {
public:
    /// Degrees per second at normal speed.
    float speed = -360.0f;

    void FixedUpdate() override;
};

} // namespace game
