#pragma once

#include <cstdint>

namespace game {

/// The rate-us keys: how many triggers have passed, how many levels are open, whether the player answered.
class RateUsPrefs {
public:
    /// The trigger only counts while exactly this many Arcade levels are open.
    static constexpr std::int32_t kLevelsToAsk = 4;

    /// "LevelsUnlocked" (default 1).
    static std::int32_t levelsUnlocked();
    /// Stores the open Arcade levels of the shared economy: the first one plus one for each level
    /// completed in an unbroken run from level 1.
    static void recordLevelsUnlocked();
    /// "isShowRateUs": true until the player answers (bool key, stored as 1 or 0).
    static bool isShowRateUs();
    /// The player answered the popup or went to the store page.
    static void answered();
};

} // namespace game
