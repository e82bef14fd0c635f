#pragma once

#include <cstdint>
#include <string>

namespace game {

/// How one level run ended, as the autopilot saw it.
struct LevelResult {
    std::int32_t mode = 0;
    std::int32_t level = 0;
    /// "complete", "failed", or "running" when the run was cut short.
    std::string outcome = "running";
    /// Why a run failed: "wreck", "time", "fuel", "opponent" or "objectives"; empty otherwise.
    std::string reason;
    float clockLeft = 0.0f;
    float frontFlips = 0.0f;
    float backFlips = 0.0f;
    /// Coins picked up and credited by the completion screen.
    std::int32_t coins = 0;
    std::int32_t stars = 0;
};

} // namespace game
