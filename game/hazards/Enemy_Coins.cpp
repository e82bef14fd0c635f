#include "game/hazards/Enemy_Coins.h"

#include "engine/core/Entity.h"

namespace game {

// The opponent's copy is spawned under its anchor and set free in the same call, so the look-up must
// happen while the pickup wakes; by its first frame the anchor is no longer above it.
void Enemy_Coins::Awake() {
    engine::Entity* up = entity().parent();
    for (int i = 0; up && i < kDepth; ++i, up = up->parent()) {
        if (up->name() == kEnemyAnchor) {
            engine::destroy(&entity());
            return;
        }
    }
}

} // namespace game
