#pragma once

#include "engine/core/Entity.h"
#include "game/data/LevelRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Sets each Challenge level's targets from its track: flips from the number of stunt patches, the
/// time limit from the number of stunt sections (30 s each, less 60 s), kept under the level clock.
class Challenges {
public:
    /// Patch names that count as stunt props.
    std::vector<std::string> Probs;
    /// Patch names of plain road; a run of other patches side by side (a ramp with its landing, a
    /// hazard) is one stunt section.
    std::vector<std::string> Roads;
    /// Time limits, seconds: never below a minute, and below the 180-s level clock so the time objective
    /// can fail.
    static constexpr int kMinSeconds = 60;
    static constexpr int kMaxSeconds = 170;

    /// The stunt sections of a track whose children are its patches.
    int stuntSections(const engine::Entity& level) const;

    /// For child i of `levels` (a track whose children are its patches), writes record i.
    void AssignTask(const engine::Entity& levels, std::vector<LevelDetails_Challenge>& records) const;
    /// `economyJson` with the three target fields of every Challenge record line replaced by
    /// `records`' values; every other character is kept.
    static std::string rewriteTargets(std::string_view economyJson,
                                      const std::vector<LevelDetails_Challenge>& records);
};

} // namespace game
