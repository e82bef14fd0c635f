#pragma once

#include "engine/core/Entity.h"
#include "game/data/LevelRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Sets each Challenge level's targets from its track: flips from the number of stunt patches, the
/// time limit from the number of patches.
class Challenges {
public:
    /// Patch names that count as stunt props.
    std::vector<std::string> Probs;

    /// For child i of `levels` (a track whose children are its patches), writes record i.
    void AssignTask(const engine::Entity& levels, std::vector<LevelDetails_Challenge>& records) const;
    /// `economyJson` with the three target fields of every Challenge record line replaced by
    /// `records`' values; every other character is kept.
    static std::string rewriteTargets(std::string_view economyJson,
                                      const std::vector<LevelDetails_Challenge>& records);
};

} // namespace game
