/*
 * Swaps named placeholders for instances of registered templates when the track wakes, then gives
 * each new piece the physics layer of the side it belongs to. The side is read from the names of
 * the ancestors, so the track must already hang under its root when this runs.
 */
#include "game/level/LevelRuntimeGenerator.h"

#include "engine/core/Prefab.h"
#include "engine/util/Log.h"

namespace game {

namespace {
constexpr int kMaxAncestors = 20;

void setLayerShallow(engine::Entity& piece, int layer) {
    piece.setLayer(layer);
    // Reaches direct children only; anything deeper keeps the layer its template gave it.
    for (const auto& child : piece.children()) {
        child->setLayer(layer);
    }
}
} // namespace

void LevelRuntimeGenerator::Awake() {
    for (std::size_t i = 0; i < entity().childCount(); ++i) {
        engine::Entity* placeholder = entity().child(i)->child(0);
        if (!placeholder) {
            continue;
        }
        engine::Log::info(placeholder->name());
        const engine::Prefab* prefab = engine::PrefabRegistry::find(placeholder->name());
        if (!prefab) {
            engine::Log::error("LevelRuntimeGenerator: no template named " + placeholder->name());
            return;
        }
        // The piece becomes a sibling of its placeholder, and the resets below put it at their
        // parent's origin at unit scale.
        engine::Entity* piece = engine::instantiate(*prefab, placeholder->parent());
        obj = piece;
        piece->transform().setLocalPosition(engine::Vector3::zero());
        piece->transform().setLocalScale(engine::Vector3::one());
        // The outermost ancestor decides: the opponent's copy hangs under the opponent's root.
        int layer = kPlayerLayer;
        engine::Entity* up = entity().parent();
        // Each step up overwrites the layer, so the last ancestor reached, at most 20 up, decides:
        // 15 if it bears the opponent root's name, otherwise 17.
        for (int n = 0; n < kMaxAncestors && up; ++n, up = up->parent()) {
            layer = up->name() == kEnemyRoot ? kEnemyLayer : kPlayerLayer;
        }
        setLayerShallow(*piece, layer);
    }
}

} // namespace game
