#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

#include <array>
#include <cstdint>

namespace engine {

class Canvas;
class Entity;

/// Places a UI element inside its parent's rectangle: an anchor box given as fractions of the parent
/// (anchorMin..anchorMax), a pivot as a fraction of the element's own rectangle, the pivot's offset from
/// the anchors (anchored position) and the size beyond the anchor box (size delta). Rotation and scale
/// are the object's transform. The transform's local position is kept in step: moving the transform
/// moves the anchored position with it.
class UiRect : public Component {
public:
    UiRect();
    ~UiRect() override;

    /// Which side of the rectangle a size or inset is measured along.
    enum class Axis { Horizontal, Vertical };

    /// Lower-left corner of the anchor box, as fractions of the parent's rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 a);
    /// Upper-right corner of the anchor box.
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 a);
    /// Sets both corners of the anchor box.
    void setAnchors(Vector2 min, Vector2 max);
    /// The point the element is placed and turned by, as fractions of its own rectangle.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 p);
    /// Size beyond the anchor box (the whole size when both anchors meet).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 d);
    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 p);
    /// The anchored position with the transform's local z.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 p);
    /// Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);

    /// The element's rectangle in its own space, whose origin is the pivot.
    Rect rect() const;
    /// Width and height of the rectangle.
    Vector2 size() const;
    /// Resizes the rectangle to `size` under the current anchors.
    void setSize(Vector2 size);
    /// Resizes along one axis under the current anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    /// Stretches the element over its whole parent with the given insets (left, bottom, right, top).
    void stretchToParent(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    /// The pivot in world space.
    Vector3 worldPosition() const;
    /// The rectangle's corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> worldCorners() const;
    /// The corners on the screen, in pixels from the bottom-left, in the same order.
    std::array<Vector2, 4> screenCorners() const;
    /// Where a local point appears on the screen.
    Vector2 localToScreenPoint(Vector2 local) const;
    /// The point of the element's plane under a screen point, in its own space; false when the plane is
    /// edge-on or behind the view, or no canvas draws the element.
    bool screenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    /// The point where a world-space ray meets the plane z = 0 of the space `worldToLocal` leads into, in
    /// that space; false when the ray runs along the plane or meets it behind its origin.
    static bool rayToPlanePoint(const Matrix4x4& worldToLocal, Vector3 origin, Vector3 direction,
                                Vector2& local);
    /// True when the screen point falls inside the rectangle.
    bool containsScreenPoint(Vector2 screen) const;
    /// The root canvas that draws this element, or null.
    Canvas* canvas() const;
    /// The parent's rect transform, or null.
    UiRect* parentRect() const;

    /// Re-places the element after its parent's rectangle changed (the canvas does this every frame).
    void refreshLayout();

private:
    // A size depends on the anchors and size deltas up the parent chain, so any change to one of them,
    // to the hierarchy, or to which objects carry a rect makes every remembered size stale.
    static void sizesChanged();

    Vector2 parentSize() const;
    Vector2 anchorReference() const;
    void adoptTransformMoves() const;
    void writeTransform();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // The anchored position is the truth; the local position written for it is remembered so a move made
    // through the transform (a tween, a script) is taken back into the anchored position.
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 written_{};
    mutable Vector2 reference_{};
    mutable const Entity* parentSeen_ = nullptr;
    mutable const Entity* parentRectOf_ = nullptr;
    mutable Ref<UiRect> parentRect_;
    mutable bool placed_ = false;
    mutable Vector2 size_{};
    mutable std::uint64_t sizeRevision_ = 0;
    mutable std::uint64_t sizeHierarchy_ = 0;
};

} // namespace engine
