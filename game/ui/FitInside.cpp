/*
 * Compares the parent's rectangle with the design size on every late update and sets one scale for
 * both axes. Without a parent rectangle the scale is left alone.
 */
#include "game/ui/FitInside.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

namespace game {

float FitInside::scaleFor(engine::Vector2 room, engine::Vector2 design) {
    if (design.x <= 0.0f || design.y <= 0.0f) {
        return 1.0f;
    }
    // A room of 1600 by 940 for a design of 1920 by 940 gives 0.83 and 1, and the smaller one
    // wins.
    return std::clamp(std::min(room.x / design.x, room.y / design.y), 0.0f, 1.0f);
}

void FitInside::LateUpdate() {
    const engine::Entity* parent = entity().parent();
    const auto* room = parent ? parent->getComponent<engine::UiRect>() : nullptr;
    if (!room) {
        return;
    }
    const engine::Rect r = room->rect();
    const float s = scaleFor({r.width, r.height}, designSize);
    if (entity().transform().localScale().x != s) {
        entity().transform().setLocalScale({s, s, 1.0f});
    }
}

} // namespace game
