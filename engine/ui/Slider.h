#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiRect;

/// A value between a minimum and a maximum, set by pressing or dragging along the track and shown by a
/// fill bar and a handle.
class Slider : public Selectable {
public:
    /// Which way the value grows.
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched from the start of the track to the value.
    Ref<UiRect> fillRect;
    /// Placed at the value along the track.
    Ref<UiRect> handleRect;
    /// Which way the value grows.
    Direction direction = Direction::LeftToRight;
    /// Rounds the value to whole numbers.
    bool wholeNumbers = false;
    /// Runs with the new value whenever it changes.
    UiEvent<float> onValueChanged;

    /// The range; changing it keeps the value inside (and reports a change).
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    /// The value, always inside the range.
    float value() const { return value_; }
    /// Sets the value (clamped); listeners hear about a change.
    void setValue(float v);
    /// Sets the value (clamped) without telling listeners.
    void setValueWithoutNotify(float v);
    /// The value as a fraction of the range.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    bool handlesDrag() const override { return true; }
    bool usesDragThreshold() const override { return false; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

    void Awake() override;

private:
    void set(float v, bool notify);
    void setFromPointer(Vector2 screen);
    void updateVisuals();
    UiRect* track() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

} // namespace engine
