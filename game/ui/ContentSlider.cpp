/*
 * Brings a list item to the middle of the view by turning the gap between content and item into a
 * new anchored position for the content. Each move first refreshes the layout and, if needed, the
 * half-view offset, because the gap is read from current positions. A glide tweens there and
 * records its goal, while a direct snap jumps first and then glides. An axis whose flag is off
 * keeps its position.
 */
#include "game/ui/ContentSlider.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"

namespace game {

void ContentSlider::Start() {
    measure();
}

// Layout first, so positions read below are this frame's. The view is also measured on first use: a
// screen may centre its first item from its own Start, before this one's.
void ContentSlider::refresh() {
    engine::Canvas::forceUpdateCanvases();
    if (!measured_) {
        measure();
    }
}

void ContentSlider::measure() {
    if (_sliderView) {
        const engine::Rect r = _sliderView->rect();
        offset = (MoveX ? r.width : r.height) * 0.5f;
        measured_ = true;
    }
}

// Content minus target, both seen from the view.
engine::Vector2 ContentSlider::gap(engine::UiRect& target) const {
    // An item inside the content moves along with it, so the gap is the same wherever the list is
    // scrolled. Both references must be set; the callers check that.
    const engine::Transform& view = _sliderView->transform();
    const engine::Vector3 c = view.inverseTransformPoint(_content->transform().position());
    const engine::Vector3 t = view.inverseTransformPoint(target.transform().position());
    return {c.x - t.x, c.y - t.y};
}

void ContentSlider::glide(engine::UiRect& target, float seconds) {
    engine::Log::info("SnapTo " + target.entity().name());
    if (!_sliderView || !_content) {
        return;
    }
    refresh();
    const engine::Vector2 d = gap(target);
    engine::Vector2 centre = _content->anchoredPosition();
    // An earlier glide would keep pulling the content towards its old goal.
    engine::TweenManager::current().kill(&_content->entity());
    if (MoveY) {
        // For an item 500 below the content's origin in a view 600 high, the gap is 500 and the
        // offset 300, so the content goes to y 200 and the item ends 300 below the anchor.
        centre.y = d.y - offset;
        engine::tweens::anchorPosY(*_content, centre.y, seconds).ease(_ease);
    }
    if (MoveX) {
        // Signs are reversed sideways: an item 500 to the right gives a gap of -500, and with an
        // offset of 300 the content goes to x -200.
        centre.x = d.x + offset;
        engine::tweens::anchorPosX(*_content, centre.x, seconds).ease(_ease);
    }
    _CenteranchorPos = centre;
}

void ContentSlider::SnapTo(engine::UiRect& target) {
    glide(target, _speed);
}

void ContentSlider::SnapTo_OnClick(engine::UiRect& target, float speed) {
    glide(target, speed);
}

void ContentSlider::DirectSnap(engine::UiRect& target) {
    if (!_sliderView || !_content) {
        return;
    }
    refresh();
    const engine::Vector2 d = gap(target);
    engine::Vector2 at = _content->anchoredPosition();
    if (MoveY) {
        at.y = d.y - offset + _SnapingFactor;
    }
    if (MoveX) {
        at.x = d.x + offset;
    }
    _content->setAnchoredPosition(at);
    // The glide's goal leaves out the extra shift, so after a jump with a shift of 20 it covers
    // those last 20.
    SnapTo(target);
}

void ContentSlider::StartPosition() {
    if (!_sliderView || !_content || !StartPos) {
        return;
    }
    refresh();
    const engine::Vector2 d = gap(*StartPos);
    engine::Vector2 at = _content->anchoredPosition();
    if (MoveY) {
        // No half-view offset here, so the item lands on the content's anchor point and not in the
        // middle of the view.
        at.y = d.y;
    }
    if (MoveX) {
        at.x = d.x;
    }
    _content->setAnchoredPosition(at);
}

} // namespace game
