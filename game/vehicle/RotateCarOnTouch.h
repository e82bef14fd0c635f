#pragma once

#include "engine/core/Component.h"

namespace game {

/// Turns the showroom car about its upright axis as the pointer moves sideways, while allowed.
class RotateCarOnTouch : public engine::Component {
public:
    /// Whether the pointer turns the car now (held by `CameraRotateButton`).
    bool canRotate = false;
    /// Degrees per unit of "Mouse X".
    float degreesPerUnit = 6.0f;

    void Update() override;
};

} // namespace game
