/*
 * Turns anchors, pivot, size delta and anchored position into the transform's local position, and
 * takes moves made through the transform back into the anchored position. Setters follow one
 * order: adopt any outside move, change the field, then write the transform; writing first would
 * overwrite the move. Sizes come from the parent chain and are cached against a revision counter
 * shared by all rects plus the hierarchy's revision. Screen queries go through the root canvas and
 * the transform's matrices.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

namespace {
Vector2 xy(Vector3 v) {
    return {v.x, v.y};
}

// Starts above every rect's remembered revision, so a new rect measures itself on first ask.
std::uint64_t sizeRevision = 1;
} // namespace

UiRect::UiRect() {
    // Gaining or losing a rect changes what the children of this object measure against, so both
    // ends of its life make cached sizes stale.
    sizesChanged();
}

UiRect::~UiRect() {
    sizesChanged();
}

void UiRect::sizesChanged() {
    ++sizeRevision;
}

void UiRect::setAnchorMin(Vector2 a) {
    setAnchors(a, anchorMax_);
}

void UiRect::setAnchorMax(Vector2 a) {
    setAnchors(anchorMin_, a);
}

void UiRect::setAnchors(Vector2 min, Vector2 max) {
    adoptTransformMoves();
    if (min != anchorMin_ || max != anchorMax_) {
        anchorMin_ = min;
        anchorMax_ = max;
        sizesChanged();
    }
    writeTransform();
}

void UiRect::setPivot(Vector2 p) {
    adoptTransformMoves();
    // Size does not depend on the pivot, so cached sizes stay valid; the rectangle shifts around
    // the pivot instead.
    pivot_ = p;
    writeTransform();
}

void UiRect::setSizeDelta(Vector2 d) {
    adoptTransformMoves();
    if (d != sizeDelta_) {
        sizeDelta_ = d;
        sizesChanged();
    }
    writeTransform();
}

Vector2 UiRect::anchoredPosition() const {
    adoptTransformMoves();
    return anchoredPosition_;
}

void UiRect::setAnchoredPosition(Vector2 p) {
    adoptTransformMoves();
    anchoredPosition_ = p;
    writeTransform();
}

Vector3 UiRect::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    return {p.x, p.y, transform().localPosition().z};
}

void UiRect::setAnchoredPosition3D(Vector3 p) {
    adoptTransformMoves();
    anchoredPosition_ = {p.x, p.y};
    const Vector3 local = transform().localPosition();
    // Only z changes here; x and y follow in writeTransform, which reads z back and keeps it.
    transform().setLocalPosition({local.x, local.y, p.z});
    writeTransform();
}

Vector2 UiRect::offsetMin() const {
    const Vector2 a = anchoredPosition();
    // With size delta 100, pivot 0.5 and anchored position 0, the offsets are -50 here and 50 in
    // offsetMax.
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 UiRect::offsetMax() const {
    const Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void UiRect::setOffsetMin(Vector2 v) {
    const Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    sizesChanged();
    // Moves the pivot by the share of the shift that keeps the upper-right corner still: with
    // pivot 0.5, size delta 100 and position 0, going from -50 to -30 gives size delta 80 and
    // position 10, so the far offset stays 50.
    anchoredPosition_ += Vector2{shift.x * (1.0f - pivot_.x), shift.y * (1.0f - pivot_.y)};
    writeTransform();
}

void UiRect::setOffsetMax(Vector2 v) {
    const Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    sizesChanged();
    anchoredPosition_ += Vector2{shift.x * pivot_.x, shift.y * pivot_.y};
    writeTransform();
}

Rect UiRect::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 UiRect::size() const {
    // Layout asks every frame; measuring walks up to the canvas, so the answer is kept until it may differ.
    const std::uint64_t hierarchy = Entity::hierarchyRevision();
    if (sizeRevision_ != sizeRevision || sizeHierarchy_ != hierarchy) {
        const Vector2 p = parentSize();
        // A parent 800 wide with anchors 0.25 to 0.75 and size delta -20 gives 800 * 0.5 - 20 =
        // 380; without a parent rect the size delta is the whole size.
        size_ = {p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
        sizeRevision_ = sizeRevision;
        sizeHierarchy_ = hierarchy;
    }
    return size_;
}

void UiRect::setSize(Vector2 s) {
    setSizeWithCurrentAnchors(Axis::Horizontal, s.x);
    setSizeWithCurrentAnchors(Axis::Vertical, s.y);
}

void UiRect::setSizeWithCurrentAnchors(Axis axis, float s) {
    const Vector2 p = parentSize();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // Inverse of the sum in size(): to be 300 wide while stretched over a parent 800 wide
        // takes a size delta of -500.
        d.x = s - p.x * (anchorMax_.x - anchorMin_.x);
    } else {
        d.y = s - p.y * (anchorMax_.y - anchorMin_.y);
    }
    setSizeDelta(d);
}

void UiRect::stretchToParent(float left, float bottom, float right, float top) {
    setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    setOffsetMin({left, bottom});
    // Insets point inward while offsets are measured toward the upper right, hence the signs: left
    // 10 and right 20 in a parent 800 wide end as size delta -30, width 770.
    setOffsetMax({-right, -top});
}

Vector3 UiRect::worldPosition() const {
    return transform().position();
}

std::array<Vector3, 4> UiRect::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0.0f}), t.transformPoint({r.x, r.yMax(), 0.0f}),
            t.transformPoint({r.xMax(), r.yMax(), 0.0f}), t.transformPoint({r.xMax(), r.y, 0.0f})};
}

std::array<Vector2, 4> UiRect::screenCorners() const {
    const Rect r = rect();
    return {localToScreenPoint({r.x, r.y}), localToScreenPoint({r.x, r.yMax()}),
            localToScreenPoint({r.xMax(), r.yMax()}), localToScreenPoint({r.xMax(), r.y})};
}

Vector2 UiRect::localToScreenPoint(Vector2 local) const {
    const Vector3 world = transform().transformPoint({local.x, local.y, 0.0f});
    const Canvas* c = canvas();
    return c ? c->worldToScreenPoint(world) : xy(world);
}

bool UiRect::screenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    const Canvas* c = canvas();
    if (!c) {
        return false;
    }
    Vector3 origin;
    Vector3 direction;
    if (!c->screenPointToRay(screen, origin, direction)) {
        return false;
    }
    return rayToPlanePoint(transform().worldToLocalMatrix(), origin, direction, local);
}

bool UiRect::rayToPlanePoint(const Matrix4x4& toLocal, Vector3 origin, Vector3 direction, Vector2& local) {
    // Intersect in the element's own space, so rotated and scaled elements need no special case.
    const Vector3 o = toLocal.multiplyPoint3x4(origin);
    const Vector3 d = toLocal.multiplyPoint3x4(origin + direction) - o;
    if (std::fabs(d.z) < 1e-9f) {
        return false;
    }
    // With o.z = -10 and d.z = 2 the plane is met at 5 times the direction; a negative result lies
    // behind the origin.
    const float along = -o.z / d.z;
    if (along < 0.0f) {
        return false;
    }
    local = {o.x + d.x * along, o.y + d.y * along};
    return true;
}

bool UiRect::containsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!screenPointToLocalPoint(screen, local)) {
        return false;
    }
    const Rect r = rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Canvas* UiRect::canvas() const {
    Canvas* found = nullptr;
    for (const Entity* o = &entity(); o; o = o->parent()) {
        if (Canvas* c = o->getComponent<Canvas>()) {
            // No early exit: the outermost canvas on the way up wins over nested ones.
            found = c;
        }
    }
    return found;
}

UiRect* UiRect::parentRect() const {
    // Looked up again only when the parent changed or had none, since layout asks for it constantly.
    const Entity* p = entity().parent();
    if (p != parentRectOf_ || !parentRect_) {
        parentRectOf_ = p;
        parentRect_ = p ? p->getComponent<UiRect>() : nullptr;
    }
    return parentRect_.get();
}

void UiRect::refreshLayout() {
    adoptTransformMoves();
    writeTransform();
}

Vector2 UiRect::parentSize() const {
    const UiRect* p = parentRect();
    return p ? p->size() : Vector2{};
}

Vector2 UiRect::anchorReference() const {
    const UiRect* p = parentRect();
    if (!p) {
        return {};
    }
    const Rect r = p->rect();
    // The point inside the anchor box at the pivot's fraction, in the parent's space: a parent 800
    // wide with pivot 0.5 starts at -400, so anchors both at 0.25 give -200.
    return {r.x + r.width * math::lerpUnclamped(anchorMin_.x, anchorMax_.x, pivot_.x),
            r.y + r.height * math::lerpUnclamped(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void UiRect::adoptTransformMoves() const {
    const Vector2 local = xy(transform().localPosition());
    const Entity* parent = entity().parent();
    if (!placed_) {
        // A new element starts at its anchors; the next layout pass moves the transform there.
        reference_ = anchorReference();
        written_ = local;
        placed_ = true;
        parentSeen_ = parent;
        return;
    }
    if (parent != parentSeen_) {
        // After a change of parent the transform's position is measured against the new parent's anchors.
        reference_ = anchorReference();
        parentSeen_ = parent;
        anchoredPosition_ = local - reference_;
        written_ = local;
        return;
    }
    if (local != written_) {
        // Uses the reference of the last write, so a parent resized since then is not mistaken for
        // a move: reference 100, written 110, moved to 130 gives anchored position 30.
        anchoredPosition_ = local - reference_;
        written_ = local;
    }
}

void UiRect::writeTransform() {
    reference_ = anchorReference();
    // Remembered exactly as stored in the transform, so the next comparison finds a difference
    // only after an outside move.
    written_ = reference_ + anchoredPosition_;
    const Vector3 local = transform().localPosition();
    if (local.x != written_.x || local.y != written_.y) {
        transform().setLocalPosition({written_.x, written_.y, local.z});
    }
}

} // namespace engine
