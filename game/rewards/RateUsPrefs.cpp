/*
 * Keeps the rate-us state in the preference store, deriving the open-level count from the shared
 * economy.
 */
#include "game/rewards/RateUsPrefs.h"

#include "engine/platform/Preferences.h"
#include "game/data/GameEconomy.h"

namespace game {

namespace {
engine::Preferences& prefs() {
    return engine::Preferences::current();
}
} // namespace

std::int32_t RateUsPrefs::levelsUnlocked() {
    return prefs().getInt("LevelsUnlocked", 1);
}

void RateUsPrefs::recordLevelsUnlocked() {
    std::int32_t open = 1;
    for (const LevelDetails& level : GameEconomy::shared().level_details) {
        // Stops at the first gap: with levels 1, 2 and 4 completed but not 3, the count is 3.
        if (!level.Completed()) {
            break;
        }
        ++open;
    }
    prefs().setInt("LevelsUnlocked", open);
}

bool RateUsPrefs::isShowRateUs() {
    return !prefs().hasKey("isShowRateUs") || prefs().getInt("isShowRateUs", 1) == 1;
}

void RateUsPrefs::answered() {
    prefs().setInt("isShowRateUs", 0);
}

} // namespace game
