#pragma once

#include "game/autopilot/FlightLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// How one level run ended, as the autopilot saw it.
struct LevelResult {
    std::int32_t mode = 0;
    std::int32_t level = 0;
    /// "completed", "failed", or "running" when the run was cut short.
    std::string outcome = "running";
    /// Why a run failed: "wrecked", "time", "fuel", "opponent" or "objectives"; empty otherwise.
    std::string reason;
    float clockLeft = 0.0f;
    float frontFlips = 0.0f;
    float backFlips = 0.0f;
    /// Coins picked up on the track, and the coins the completion screen credited.
    std::int32_t levelCoins = 0;
    std::int32_t creditedCoins = 0;
    std::int32_t stars = 0;
    /// The player's progress bar, 0 at the start to 1 at the end.
    float progress = 0.0f;
    /// Racing only: the opponent's share of its own track covered when the run ended, the times it was
    /// wrecked or rolled over, and the length of the track from pad to finish, metres.
    float opponentProgress = 0.0f;
    std::int32_t opponentWrecks = 0;
    float trackLength = 0.0f;
    /// Racing only: whether the opponent had crossed the line when the race ended.
    bool opponentFinished = false;
    /// The player's leaderboard rank once the end screen has settled.
    std::int32_t rank = 0;
    /// Every jump of the run.
    std::vector<Flight> flights;
};

} // namespace game
