#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

/// Puts the heavy pieces into a track as it is spawned: each child of this object holds a placeholder
/// (its first child) named after the template that replaces it.
class LevelRuntimeGenerator : public engine::Component {
public:
    /// Physics layers of the opponent's and the player's track pieces.
    static constexpr int kEnemyLayer = 15;
    static constexpr int kPlayerLayer = 17;
    /// Name of the root the opponent's track copy is spawned under.
    static constexpr const char* kEnemyRoot = "ENEMY_LVL_POS";

    /// The piece being placed.
    engine::Ref<engine::Entity> obj;

    void Awake() override;
};

} // namespace game
