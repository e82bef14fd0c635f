/*
 * Registers the mask with the UI system while it is enabled and computes its clip as an upright
 * box on the screen.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

void RectMask2D::OnEnable() {
    UiSystem::current().nodes().add(*this);
}

void RectMask2D::OnDisable() {
    UiSystem::current().nodes().remove(*this);
}

Rect RectMask2D::screenRect() const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) {
        return {};
    }
    const auto corners = rt->screenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    // A rotated element's corners can lie in any order, so the box takes the extremes of all four.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace engine
