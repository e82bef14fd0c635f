#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class UiRect;

/// A window (the viewport) onto a larger content rectangle that the pointer drags, with inertia after
/// release and an elastic or hard stop at the content's edges. Positions are also set from code, and a
/// few helpers centre an item of the content.
class ScrollView : public Component, public PointerHandler {
public:
    /// What happens at the content's edges.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    /// The moving rectangle; a child of the viewport.
    Ref<UiRect> content;
    /// The window; the scroll rect's own rectangle when not set.
    Ref<UiRect> viewport;
    /// Axes the content moves along.
    bool horizontal = true;
    bool vertical = true;
    /// What happens at the content's edges.
    MovementType movementType = MovementType::Elastic;
    /// Seconds an elastic overshoot takes to settle.
    float elasticity = 0.1f;
    /// Keeps moving after a release.
    bool inertia = true;
    /// Fraction of the speed kept per second of coasting.
    float decelerationRate = 0.135f;
    /// Runs with the normalised position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    /// Scroll position per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y);
    /// Coasting speed in the content's units per second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    /// Stops coasting.
    void stopMovement() { velocity_ = {}; }
    /// True while a pointer drags the content.
    bool isDragging() const { return dragging_; }

    /// The content's anchored position that puts the centre of `item` (inside the content) at the
    /// viewport's centre, along the axes that scroll.
    Vector2 contentPositionCentering(const UiRect& item) const;
    /// Jumps so that `item` is centred, and stops coasting.
    void centerOn(const UiRect& item);
    /// The active child of the content nearest the viewport's centre, or null.
    UiRect* nearestItem() const;

    bool handlesDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    UiRect* view() const;
    Rect viewBounds() const;
    Rect contentBounds() const;
    Vector2 edgeOffset(Vector2 delta) const;
    bool pointerLocal(Vector2 screen, Vector2& local) const;
    void setContentPosition(Vector2 p);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 lastReported_;
    Vector2 settleSpeed_;
    bool hasPrevious_ = false;
};

} // namespace engine
