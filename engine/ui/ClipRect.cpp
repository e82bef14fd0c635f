/*
 * Registers the clip with the UI system's nodes while enabled and works out its box on the screen;
 * an element without a UiRect gives an empty one.
 */
#include "engine/ui/ClipRect.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

void ClipRect::OnEnable() {
    UiSystem::current().nodes().add(*this);
}

void ClipRect::OnDisable() {
    UiSystem::current().nodes().remove(*this);
}

Rect ClipRect::screenRect() const {
    const UiRect* rt = entity().getComponent<UiRect>();
    if (!rt) {
        return {};
    }
    const auto corners = rt->screenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    // A rotated element gets its upright bounding box, which is larger than the element itself.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace engine
