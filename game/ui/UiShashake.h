#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"

namespace game {

/// Pops its object in from nothing each time it is shown.
class UiShashake : public engine::Component {
public:
    float Speed = 0.5f;
    engine::Ease ease = engine::Ease::OutBack;
    /// How far the pop overshoots.
    float easeSpeed = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 home_ = engine::Vector3::one();
    bool popping_ = false;
};

} // namespace game
