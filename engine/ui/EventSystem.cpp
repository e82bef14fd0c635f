/*
 * Turns pointer samples into calls on handlers. submit keeps one record per pointer id from Began
 * until Ended or Canceled; begin picks the press and drag targets by a hit test, and move and end
 * keep serving those targets wherever the pointer goes. Text and keys take a separate path, to the
 * focused element, which begin updates on every press.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Null when the reference is empty or the component is disabled or inactive. Callbacks can change
// that, so targets are looked up again between calls.
PointerHandler* liveHandler(const Ref<Component>& c) {
    Component* comp = c.get();
    return comp && comp->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(comp) : nullptr;
}

bool within(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}

} // namespace

void EventSystem::submit(int pointerId, Vector2 position, PointerPhase phase) {
    // A second Began under the same id replaces the old record, without an up or end-drag call to
    // its targets.
    if (phase == PointerPhase::Began) {
        Pointer& p = pointers_[pointerId];
        p = Pointer{};
        p.data.pointerId = pointerId;
        p.data.position = position;
        begin(p);
        return;
    }
    auto it = pointers_.find(pointerId);
    // After reset() in mid-press, the rest of that gesture lands here and is ignored until the
    // next Began.
    if (it == pointers_.end()) {
        return;
    }
    Pointer& p = it->second;
    // The delta must be taken before the old position is overwritten.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (phase == PointerPhase::Moved || phase == PointerPhase::Stationary) {
        move(p);
        return;
    }
    // The last displacement counts before the release: a press at (100, 100) that ends at (100,
    // 115) with no sample between still begins a drag.
    move(p);
    end(p, phase == PointerPhase::Canceled);
    pointers_.erase(pointerId);
}

void EventSystem::tap(const UiRect& element) {
    const Rect r = element.rect();
    const Vector2 centre = element.localToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    submit(kTapPointerId, centre, PointerPhase::Began);
    submit(kTapPointerId, centre, PointerPhase::Ended);
}

void EventSystem::submitText(std::string_view utf8) {
    if (Entity* go = focused_.get(); go && go->activeInHierarchy()) {
        for (PointerHandler* h : go->getComponents<PointerHandler>()) {
            h->onTextInput(utf8);
        }
    }
}

void EventSystem::submitKey(UiKey key) {
    if (Entity* go = focused_.get(); go && go->activeInHierarchy()) {
        for (PointerHandler* h : go->getComponents<PointerHandler>()) {
            h->onKey(key);
        }
    }
}

std::vector<UiRaycastHit> EventSystem::raycastAll(Vector2 screen) const {
    std::vector<UiRaycastHit> hits;
    const std::vector<Canvas*> canvases = Canvas::rootCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        Vector3 origin;
        Vector3 direction;
        if (!(*c)->screenPointToRay(screen, origin, direction)) {
            continue;
        }
        // Collected in drawing order, so the top-most graphic of this canvas comes last.
        const std::size_t first = hits.size();
        (*c)->visitGraphics([&](Graphic& g, const Canvas::GraphicContext& ctx) {
            // The clip is in screen pixels, so it is tested against the screen point; the
            // graphic's own shape is tested in local space below.
            if (!g.raycastTarget || !ctx.blocksRaycasts || (ctx.clipped && !within(ctx.clip, screen))) {
                return;
            }
            Vector2 local;
            if (UiRect::rayToPlanePoint(ctx.localToWorld.inverse(), origin, direction, local) &&
                g.hitsLocalPoint(local)) {
                hits.push_back({&g, *c});
            }
        });
        // Reverses only this canvas's hits: A, B, C in drawing order become C, B, A, behind the
        // hits of canvases already visited.
        std::reverse(hits.begin() + static_cast<std::ptrdiff_t>(first), hits.end());
    }
    return hits;
}

// Climbs from each hit graphic towards the root and keeps the nearest press and drag handlers,
// which may sit on different elements: a button inside a list can give the button for presses and
// the list for drags.
EventSystem::Targets EventSystem::targetsAt(Vector2 screen) const {
    for (const UiRaycastHit& hit : raycastAll(screen)) {
        Targets t;
        bool passThrough = false;
        for (Entity* o = &hit.graphic->entity(); o && !passThrough; o = o->parent()) {
            for (const auto& comp : o->components()) {
                auto* h = dynamic_cast<PointerHandler*>(comp.get());
                if (!h || !comp->isActiveAndEnabled()) {
                    continue;
                }
                if (!h->acceptsPointer()) {
                    // A disabled control lets the pointer through to what lies below it, unless something
                    // under the pointer already took the press.
                    passThrough = !t.press;
                    if (passThrough) {
                        break;
                    }
                    // With the press already taken, the refusing handler is just skipped, and the
                    // climb goes on in search of a drag handler.
                    continue;
                }
                if (h->handlesPress() && !t.press) {
                    t.press = comp.get();
                }
                if (h->handlesDrag() && !t.drag) {
                    t.drag = comp.get();
                }
            }
        }
        // Drops a drag target found under this hit as well; the next hit starts with empty
        // targets.
        if (passThrough) {
            continue;
        }
        // The top-most graphic that lets nothing through ends the search, handled or not: a plain panel
        // blocks what lies behind it.
        return t;
    }
    return {};
}

Entity* EventSystem::pressTargetAt(Vector2 screen) const {
    const Targets t = targetsAt(screen);
    return t.press ? &t.press->entity() : nullptr;
}

bool EventSystem::isPointerOverUi(Vector2 screen) const {
    return !raycastAll(screen).empty();
}

void EventSystem::setFocused(Entity* go) {
    Entity* old = focused_.get();
    if (old == go) {
        return;
    }
    // Stored before the callbacks, so a handler that asks for focused() inside onDeselect gets the
    // new element.
    focused_ = go;
    if (old) {
        for (PointerHandler* h : old->getComponents<PointerHandler>()) {
            h->onDeselect();
        }
    }
}

// Silent: no handler hears an up, an end of drag or onDeselect.
void EventSystem::reset() {
    pointers_.clear();
    focused_.reset();
}

void EventSystem::begin(Pointer& p) {
    p.data.pressPosition = p.data.position;
    p.data.delta = {};
    p.targets = targetsAt(p.data.position);
    PointerHandler* press = liveHandler(p.targets.press);
    p.data.pressed = press ? &p.targets.press->entity() : nullptr;
    p.eligibleForClick = press != nullptr;
    // A press on nothing, or on a handler that takes no focus, clears the focus. The old element
    // hears onDeselect before the new one hears onPointerDown.
    setFocused(press && press->takesFocus() ? p.data.pressed : nullptr);
    if (press) {
        press->onPointerDown(p.data);
    }
}

void EventSystem::move(Pointer& p) {
    PointerHandler* drag = liveHandler(p.targets.drag);
    if (!drag) {
        return;
    }
    if (!p.data.dragging) {
        const bool moved = p.data.delta != Vector2{};
        // Measured from the press point, not from the last sample, so slow moves add up: steps of
        // 4 pixels in one direction reach 4, 8, then 12, and the third begins the drag.
        const bool far = Vector2::distance(p.data.position, p.data.pressPosition) >= kDragThreshold;
        if (!(far || (moved && !drag->usesDragThreshold()))) {
            return;
        }
        p.data.dragging = true;
        // Dragging a list must not also click the button the drag started on.
        if (p.targets.drag.get() != p.targets.press.get()) {
            // Skipped when one component is both targets, so it can still get a click after its
            // own drag.
            p.eligibleForClick = false;
        }
        drag->onBeginDrag(p.data);
        if (!(drag = liveHandler(p.targets.drag))) {
            return;
        }
    }
    // The sample that begins a drag also sends onDrag, with that sample's delta and not the whole
    // way from the press point. Samples without movement send nothing.
    if (p.data.delta != Vector2{}) {
        drag->onDrag(p.data);
    }
}

void EventSystem::end(Pointer& p, bool canceled) {
    if (PointerHandler* press = liveHandler(p.targets.press)) {
        press->onPointerUp(p.data);
        // The up call goes out wherever the pointer is, even on cancel. A click also needs a fresh
        // hit test at the release point to find the same press component.
        if (!canceled && p.eligibleForClick &&
            targetsAt(p.data.position).press.get() == p.targets.press.get()) {
            // Two empty references also compare equal above, so the handler is looked up again
            // before the click.
            if (PointerHandler* still = liveHandler(p.targets.press)) {
                still->onPointerClick(p.data);
            }
        }
    }
    // A drag that began is closed on cancel too, and after any click.
    if (p.data.dragging) {
        if (PointerHandler* drag = liveHandler(p.targets.drag)) {
            drag->onEndDrag(p.data);
        }
    }
}

} // namespace engine
