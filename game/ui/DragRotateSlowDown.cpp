/*
 * Turns the object on each update by one speed vector. During a drag that vector follows the mouse
 * with smoothing; otherwise it fades out while the idle turn is added on top.
 */
#include "game/ui/DragRotateSlowDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace game {

namespace {
constexpr float kFollowRate = 5.0f;
} // namespace

void DragRotateSlowDown::Update() {
    turn(engine::Engine::current().time().deltaTime());
}

void DragRotateSlowDown::turn(float dt) {
    if (!dragging_) {
        transform().rotate({0.0f, WithoutDragRotation * dt, 0.0f}, true);
        // With a rate of 1 and a step of 0.02 s, 98% of the spin is kept. The clamp makes a very
        // long step stop the spin instead of reversing it.
        dragSpeed_ = dragSpeed_ * (1.0f - engine::math::clamp01(lerpSpeed * dt));
        // Lets the next drag start from the spin that is left.
        smoothed_ = dragSpeed_;
    } else if (const engine::Input* input = engine::Input::current()) {
        const float h = axis == 1 ? 0.0f : -input->axis("Mouse X");
        const float v = axis == 0 ? 0.0f : -input->axis("Mouse Y");
        dragSpeed_ = {h, v};
        smoothed_ = smoothed_ + (dragSpeed_ - smoothed_) * engine::math::clamp01(kFollowRate * dt);
        // The smoothed speed is what the object keeps spinning with after release.
        dragSpeed_ = smoothed_;
    }
    transform().rotate({dragSpeed_.y * rotationSpeed, dragSpeed_.x * rotationSpeed, 0.0f});
}

void DragRotateSlowDown::OnSliderChangeValue() {
    if (!speedSlider) {
        return;
    }
    rotationSpeed = speedSlider->value();
    if (speedText) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(rotationSpeed));
        speedText->setText(buf);
    }
}

} // namespace game
