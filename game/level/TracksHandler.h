#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

#include <vector>

namespace game {

/// Spawns the track of the selected level for the player and, in Racing, a second copy and the car
/// for the opponent.
class TracksHandler : public engine::Singleton<TracksHandler> {
public:
    /// Track template of each level; index = level number (0 is the tutorial).
    std::vector<engine::Prefab> Tracks;
    /// Opponent car templates; only the first is used.
    std::vector<engine::Prefab> EnemyCars;
    /// Anchor of the opponent's track copy per level; index = level number - 1.
    std::vector<engine::Ref<engine::Entity>> EnemyytracksPositions;
    /// Anchor of the opponent car per level; index = level number - 1.
    std::vector<engine::Ref<engine::Entity>> EnemyCarPositions;

    void Awake() override;

    /// Spawns the player's track as a root object at the template's own pose; null when the level has
    /// no template.
    engine::Entity* GeneratePlayerTrack();
    /// Spawns the opponent's copy at its anchor, without the helicopter's landing marker.
    engine::Entity* GenerateEnemyTrack();
    /// Spawns the opponent car at its anchor.
    engine::Entity* GenerateEnemyVehicle();

private:
    const engine::Prefab* track(int level) const;
    engine::Entity* anchor(const std::vector<engine::Ref<engine::Entity>>& list, int level) const;
};

} // namespace game
