/*
 * Keeps a value within a range and converts it to and from a position along a track. Pointer input
 * becomes a fraction of the track, then a value, and passes through set like the values given from
 * code. set stores the value, moves the fill and handle by their anchors, and notifies last.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
} // namespace

void Slider::setMinValue(float v) {
    // Setting the present value again fits it to the new range and redraws, since the same value
    // now sits at another fraction.
    min_ = v;
    set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}

void Slider::setValue(float v) {
    set(v, true);
}

void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    return math::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float t) {
    setValue(math::lerp(min_, max_, t));
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    setFromPointer(e.position);
}

void Slider::Awake() {
    Selectable::Awake();
    updateVisuals();
}

void Slider::set(float v, bool notify) {
    // The bounds are ordered for the clamp, so a minimum above the maximum is accepted; the value
    // then falls as the normalised value grows.
    const float lo = std::min(min_, max_);
    const float hi = std::max(min_, max_);
    float next = math::clamp(v, lo, hi);
    if (wholeNumbers) {
        next = std::round(next);
    }
    const bool changed = next != value_;
    value_ = next;
    // Runs even when the value is unchanged, and before the listeners, so they find the visuals up
    // to date.
    updateVisuals();
    if (changed && notify) {
        onValueChanged.invoke(value_);
    }
}

// The handle and fill are anchored to their parent, so that parent's rectangle is the length the
// pointer is measured along. The handle's comes first, then the fill's, then the slider's own.
UiRect* Slider::track() const {
    if (UiRect* h = handleRect.get()) {
        return h->parentRect();
    }
    if (UiRect* f = fillRect.get()) {
        return f->parentRect();
    }
    return entity().getComponent<UiRect>();
}

void Slider::setFromPointer(Vector2 screen) {
    if (!isInteractable()) {
        return;
    }
    UiRect* t = track();
    Vector2 local;
    if (!t || !t->screenPointToLocalPoint(screen, local)) {
        return;
    }
    const Rect r = t->rect();
    // On a track from x = -100, 200 wide, a press at 50 gives 0.75, or 0.25 after the flip for
    // RightToLeft. A track without length gives 0.
    float f = vertical(direction) ? (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f)
                                  : (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f);
    f = math::clamp01(f);
    setNormalizedValue(reversed(direction) ? 1.0f - f : f);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool vert = vertical(direction);
    const bool rev = reversed(direction);
    if (UiRect* fill = fillRect.get()) {
        Vector2 lo{0.0f, 0.0f};
        Vector2 hi{1.0f, 1.0f};
        float& start = vert ? lo.y : lo.x;
        float& end = vert ? hi.y : hi.x;
        if (rev) {
            // A reversed fill grows from the far end: at 0.25 it spans 0.75 to 1.
            start = 1.0f - t;
        } else {
            end = t;
        }
        fill->setAnchors(lo, hi);
    }
    if (UiRect* handle = handleRect.get()) {
        const float at = rev ? 1.0f - t : t;
        // Both anchors share one point along the track and span its full breadth across it.
        handle->setAnchors(vert ? Vector2{0.0f, at} : Vector2{at, 0.0f},
                           vert ? Vector2{1.0f, at} : Vector2{at, 1.0f});
    }
}

} // namespace engine
