#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Rect RectMask2D::screenRect() const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) {
        return {};
    }
    const auto corners = rt->screenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectMask2D::clipFor(const GameObject& go, Rect& clip) {
    bool any = false;
    for (const GameObject* o = &go; o; o = o->parent()) {
        const auto* mask = o->getComponent<RectMask2D>();
        if (!mask || !mask->enabled()) {
            continue;
        }
        const Rect r = mask->screenRect();
        if (!any) {
            clip = r;
            any = true;
            continue;
        }
        const float x0 = std::max(clip.x, r.x);
        const float y0 = std::max(clip.y, r.y);
        const float x1 = std::min(clip.xMax(), r.xMax());
        const float y1 = std::min(clip.yMax(), r.yMax());
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return any;
}

bool RectMask2D::visibleAt(const GameObject& go, Vector2 screen) {
    Rect clip;
    if (!clipFor(go, clip)) {
        return true;
    }
    return screen.x >= clip.x && screen.x <= clip.xMax() && screen.y >= clip.y && screen.y <= clip.yMax();
}

} // namespace engine
