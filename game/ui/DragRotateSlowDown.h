#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace game {

/// Turns a display object (a car on its stand) by dragging, with inertia after the release and a slow
/// idle turn while nobody drags.
class DragRotateSlowDown : public engine::Component {
public:
    /// 0 turns about the vertical axis from sideways drags, 1 tilts from up-down drags, 2 does both.
    int axis = 0;
    float rotationSpeed = 10.0f;
    /// Fraction of the spin lost per second after a release.
    float lerpSpeed = 1.0f;
    /// Degrees per second of the idle turn about the world's up axis.
    float WithoutDragRotation = 0.0f;
    /// Optional speed slider and its read-out.
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::Text> speedText;

    void Update() override;

    /// Takes the rotation speed from the slider.
    void OnSliderChangeValue();
    void OnButtonDown() { dragging_ = true; }
    void OnButtonUp() { dragging_ = false; }
    bool dragging() const { return dragging_; }

protected:
    /// One step of the turn over `dt` seconds.
    void turn(float dt);

private:
    engine::Vector2 dragSpeed_;
    engine::Vector2 smoothed_;
    bool dragging_ = false;
};

} // namespace game
