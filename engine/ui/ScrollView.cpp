/*
 * Moves a content rectangle behind a viewport by drag, by coasting and from code, and reports the
 * scroll position when it changes. A drag records where pointer and content started, each drag
 * move places the content relative to that pair, and LateUpdate samples velocity_ meanwhile. After
 * release LateUpdate coasts on that velocity or pulls the content back over an edge. Drag and
 * release share edgeOffset, which gives zero in bounds and otherwise the vector that brings the
 * content back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Extra resistance past an edge: the further out, the less the content follows the pointer, never
// going beyond one view size.
float rubberBand(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Keeps the sign of the stretch. With a view of 400, a stretch of 100 gives (1 - 1 / 1.1375) *
    // 400, about 48; a huge stretch approaches 400.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           math::sign(overStretch);
}

Rect boundsIn(const UiRect& rt, const Transform& space) {
    // Starts inverted, so the first corner replaces both ends. The result is the axis-aligned box
    // around the four corners, which for a rotated rectangle is larger than the rectangle itself.
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& w : rt.worldCorners()) {
        const Vector3 p = space.inverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 centreOf(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

} // namespace

UiRect* ScrollView::view() const {
    if (UiRect* v = viewport.get()) {
        return v;
    }
    return entity().getComponent<UiRect>();
}

// Both rectangles are measured in the space of the content's parent, where the content's anchored
// position lives.
Rect ScrollView::viewBounds() const {
    const UiRect* c = content.get();
    const UiRect* v = view();
    if (!c || !v || !c->entity().parent()) {
        return {};
    }
    return boundsIn(*v, c->entity().parent()->transform());
}

// Never smaller than the view on either axis, which edgeOffset and the normalised positions build
// on.
Rect ScrollView::contentBounds() const {
    const UiRect* c = content.get();
    if (!c || !c->entity().parent()) {
        return {};
    }
    Rect b = boundsIn(*c, c->entity().parent()->transform());
    // Content smaller than the view behaves as if it filled the view around its pivot, so it rests
    // against the side its pivot names.
    const Rect v = viewBounds();
    const Vector2 pivot = c->pivot();
    if (b.width < v.width) {
        // For content 100 wide in a view of 300 with pivot 0.5, the left edge moves 100 to the
        // left and the width becomes 300. With pivot 0 the left edge stays put, so the content
        // rests against the left side.
        b.x -= (v.width - b.width) * pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        b.y -= (v.height - b.height) * pivot.y;
        b.height = v.height;
    }
    return b;
}

// The correction needed if the content were first moved by `delta`; nothing is moved here. Axes
// that don't scroll give 0.
Vector2 ScrollView::edgeOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect v = viewBounds();
    Rect c = contentBounds();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        // A view from 0 to 300 with content from 20 to 620 shows a gap of 20 on the left, so the
        // offset is -20. The content is at least as wide as the view, so closing a gap on one side
        // opens none on the other.
        if (c.x > v.x) {
            offset.x = v.x - c.x;
        } else if (c.xMax() < v.xMax()) {
            offset.x = v.xMax() - c.xMax();
        }
    }
    if (vertical) {
        if (c.y > v.y) {
            offset.y = v.y - c.y;
        } else if (c.yMax() < v.yMax()) {
            offset.y = v.yMax() - c.yMax();
        }
    }
    return offset;
}

Vector2 ScrollView::normalizedPosition() const {
    const Rect v = viewBounds();
    const Rect c = contentBounds();
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // Nothing to scroll, and the division below would be by zero, so the position is just one
        // end or the other.
        if (contentSize <= viewSize) {
            return viewMin > contentMin ? 1.0f : 0.0f;
        }
        // With the view at 0, 300 wide, and the content at -150, 600 wide, this is 150 / 300 =
        // 0.5.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(v.x, v.width, c.x, c.width), axis(v.y, v.height, c.y, c.height)};
}

void ScrollView::setNormalizedPosition(Vector2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

// Moves the content by the difference between the wanted and the present left edge, leaving y
// alone. It writes the anchored position directly, so it works even when `horizontal` is off, and
// velocity_ is kept. Values outside 0 to 1 are not clamped here.
void ScrollView::setHorizontalNormalizedPosition(float x) {
    UiRect* c = content.get();
    if (!c) {
        return;
    }
    const Rect v = viewBounds();
    const Rect b = contentBounds();
    // For a 600 wide content in a 300 wide view at 0, x = 1 asks for a left edge at -300, which
    // lines up the right edges.
    const float wantedMin = v.x - x * (b.width - v.width);
    c->setAnchoredPosition(c->anchoredPosition() + Vector2{wantedMin - b.x, 0.0f});
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    UiRect* c = content.get();
    if (!c) {
        return;
    }
    const Rect v = viewBounds();
    const Rect b = contentBounds();
    const float wantedMin = v.y - y * (b.height - v.height);
    c->setAnchoredPosition(c->anchoredPosition() + Vector2{0.0f, wantedMin - b.y});
}

// Only computes the position, without regard to the edges: for an item near an end the result can
// lie past the edge, and LateUpdate then corrects it unless movement is unrestricted. Without a
// content or its parent the result is zero.
Vector2 ScrollView::contentPositionCentering(const UiRect& item) const {
    const UiRect* c = content.get();
    if (!c || !c->entity().parent()) {
        return {};
    }
    const Vector2 shift =
        centreOf(viewBounds()) - centreOf(boundsIn(item, c->entity().parent()->transform()));
    const Vector2 now = c->anchoredPosition();
    return {horizontal ? now.x + shift.x : now.x, vertical ? now.y + shift.y : now.y};
}

void ScrollView::centerOn(const UiRect& item) {
    if (content) {
        setContentPosition(contentPositionCentering(item));
        stopMovement();
    }
}

UiRect* ScrollView::nearestItem() const {
    const UiRect* c = content.get();
    if (!c || !c->entity().parent()) {
        return nullptr;
    }
    const Transform& space = c->entity().parent()->transform();
    const Vector2 middle = centreOf(viewBounds());
    UiRect* best = nullptr;
    float bestDistance = math::kInfinity;
    for (const auto& child : c->entity().children()) {
        auto* rt = child->getComponent<UiRect>();
        if (!rt || !child->activeInHierarchy()) {
            continue;
        }
        // Squared distances order the same as real ones and spare a square root. The strict
        // comparison below lets the earlier child win a tie.
        const float d = (centreOf(boundsIn(*rt, space)) - middle).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = rt;
        }
    }
    return best;
}

// Uses the content's parent, not the content, because the content moves during the drag and would
// shift the very space the pointer is measured in. `local` is meaningful only when this returns
// true.
bool ScrollView::pointerLocal(Vector2 screen, Vector2& local) const {
    const UiRect* c = content.get();
    const UiRect* parent = c ? c->parentRect() : nullptr;
    return parent && parent->screenPointToLocalPoint(screen, local);
}

void ScrollView::onBeginDrag(const PointerEvent& e) {
    UiRect* c = content.get();
    // Measured from where the finger went down, so the content keeps up with it from the first move.
    if (!c || !pointerLocal(e.pressPosition, pointerStart_)) {
        return;
    }
    contentStart_ = c->anchoredPosition();
    // Drops any coasting left from before, so the release speed comes from this drag alone.
    velocity_ = {};
    dragging_ = true;
}

void ScrollView::onDrag(const PointerEvent& e) {
    UiRect* c = content.get();
    Vector2 local;
    if (!dragging_ || !c || !pointerLocal(e.position, local)) {
        return;
    }
    // Always worked out from the start of the drag, not added up move by move, so resistance past
    // an edge doesn't build up and the content meets the pointer again on the way back.
    Vector2 target = contentStart_ + (local - pointerStart_);
    const Vector2 now = c->anchoredPosition();
    const Vector2 offset = edgeOffset(target - now);
    // Puts the target exactly on the edge it passed; for Clamped that is the final answer.
    target += offset;
    if (movementType == MovementType::Elastic) {
        const Rect v = viewBounds();
        if (offset.x != 0.0f) {
            // The offset points back inside, so subtracting its damped form lets the content out
            // again by a smaller amount. In a view of 400, a pull 100 too far has offset -100 and
            // ends about 48 past the edge.
            target.x -= rubberBand(offset.x, v.width);
        }
        if (offset.y != 0.0f) {
            target.y -= rubberBand(offset.y, v.height);
        }
    }
    setContentPosition(target);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The content may move while disabled; without this the first drag frame afterwards could take
    // that jump for speed.
    hasPrevious_ = false;
}

void ScrollView::LateUpdate() {
    UiRect* c = content.get();
    if (!c) {
        return;
    }
    // Edges are measured against this frame's layout (content that grew this frame must not spring).
    if (Canvas* canvas = c->canvas()) {
        canvas->refreshLayout();
    }
    // Scrolling follows the finger, so it runs in real time even while the game is paused.
    const float dt = Engine::current().time().unscaledDeltaTime();
    Vector2 position = c->anchoredPosition();
    if (!dragging_ && dt > 0.0f) {
        const Vector2 offset = edgeOffset({});
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity_.x, &velocity_.y};
        float* settle[2] = {&settleSpeed_.x, &settleSpeed_.y};
        const float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            // The spring starts from the coasting speed, so content that runs into an edge carries
            // on a little before it returns. Speeds under one unit per second count as rest, both
            // here and when coasting.
            if (movementType == MovementType::Elastic && off[axis] != 0.0f) {
                *settle[axis] = *vel[axis];
                *pos[axis] = math::smoothDamp(*pos[axis], *pos[axis] + off[axis], *settle[axis], elasticity,
                                              math::kInfinity, dt);
                *vel[axis] = std::fabs(*settle[axis]) < 1.0f ? 0.0f : *settle[axis];
            } else if (inertia) {
                *vel[axis] *= std::pow(decelerationRate, dt);
                // The decay is raised to the frame time, so it doesn't depend on the frame rate:
                // at 0.135, a speed of 1000 is 135 after one second, whether that took 30 frames
                // or 60.
                if (std::fabs(*vel[axis]) < 1.0f) {
                    *vel[axis] = 0.0f;
                }
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0.0f;
            }
        }
        // The loop handles both axes alike, so a locked axis has its movement undone here.
        if (!horizontal) {
            velocity_.x = 0.0f;
            position.x = c->anchoredPosition().x;
        }
        if (!vertical) {
            velocity_.y = 0.0f;
            position.y = c->anchoredPosition().y;
        }
        if (movementType == MovementType::Clamped) {
            // Tests the move before it is made, so content never shows past the edge for a frame.
            const Vector2 now = c->anchoredPosition();
            position += edgeOffset(position - now);
        }
        if (position != c->anchoredPosition()) {
            setContentPosition(position);
        }
    }
    // During a drag the block above is skipped, so `position` is where the drag left the content.
    if (dragging_ && inertia && hasPrevious_ && dt > 0.0f) {
        const Vector2 measured = (position - previousPosition_) / dt;
        // Blends toward the newest sample instead of taking it whole, which smooths uneven pointer
        // moves. At 0.02 s a frame the weight is 0.2; from 0.1 s upward the sample replaces the
        // old speed.
        velocity_ = Vector2::lerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    // Read again because the position may have changed above; the next frame measures from here.
    previousPosition_ = c->anchoredPosition();
    hasPrevious_ = true;
    const Vector2 reported = normalizedPosition();
    // Compares the normalised position, so moves made from code are reported too, at the next
    // LateUpdate, as are changes of size that alter the fraction.
    if (reported != lastReported_) {
        lastReported_ = reported;
        onValueChanged.invoke(reported);
    }
}

// The one place where drag, coasting and centring respect the locked axes: a locked axis keeps its
// present coordinate.
void ScrollView::setContentPosition(Vector2 p) {
    UiRect* c = content.get();
    if (!c) {
        return;
    }
    const Vector2 now = c->anchoredPosition();
    c->setAnchoredPosition({horizontal ? p.x : now.x, vertical ? p.y : now.y});
}

} // namespace engine
