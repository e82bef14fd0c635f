#pragma once

#include "game/autopilot/LevelResult.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace app {

/// Figures of one run, printed as one JSON object by --report json.
struct RunReport {
    long long frames = 0;
    unsigned long long physicsSteps = 0;
    double simulatedSeconds = 0.0;
    double wallMs = 0.0;
    /// Wall time of the frame loop alone, and the median wall time of one frame in it.
    double loopMs = 0.0;
    double frameMsMedian = 0.0;
    /// Pictures painted and sounds synthesized in the run (none when headless).
    unsigned long long paintedPictures = 0;
    unsigned long long synthesizedSounds = 0;
    int exitCode = 0;
    std::string scene;
    /// The menu screen the run ended on ("menuScreen"...), else the scene's name.
    std::string screen;
    /// The coin and diamond balances at the end.
    int coins = 0;
    int diamonds = 0;
    /// The chests held at the end: kinds of the three slots and of the main slot (1 Common, 2 Rare,
    /// 3 Epic, 0 none); cards revealed and daily gifts claimed in the run.
    std::vector<int> chestSlots;
    int mainSlotChest = 0;
    int cardsRevealed = 0;
    int giftsClaimed = 0;
    /// A rig's own figures, when a rig ran instead of the game.
    nlohmann::json rig;
    /// The level runs of a --play or --autopilot run, the last one also reported at the top level.
    std::vector<game::LevelResult> levels;
};

/// The report as one line of JSON.
std::string reportJson(const RunReport& r);

} // namespace app
