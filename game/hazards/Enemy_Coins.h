#pragma once

#include "engine/core/Component.h"

namespace game {

/// Removes its pickup from the opponent's copy of the track, recognised by the anchor it is spawned under.
class Enemy_Coins : public engine::Component {
public:
    /// Name of the anchor the opponent's track copy is spawned under.
    static constexpr const char* kEnemyAnchor = "ENEMY_LVL_POS";
    /// How many ancestors are looked at.
    static constexpr int kDepth = 20;

    void Awake() override;
};

} // namespace game
