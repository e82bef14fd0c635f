/*
 * Adds a point to a per-vehicle counter in the preference store and writes the unlock value once
 * the counter is high enough.
 */
#include "game/rewards/SkinReward.h"

#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"

#include <string>

namespace game {

void SkinReward::Start() {
    startRoutine(give());
}

engine::Routine SkinReward::give() {
    co_await engine::WaitForSeconds(0.8f);
    engine::setActive(childTextobject, true);
    engine::Preferences& prefs = engine::Preferences::current();
    const std::string car = std::to_string(carIndex);
    const std::string key = "Car" + car + "RewardSkinPoint";
    const int points = prefs.getInt(key, 0) + 1;
    prefs.setInt(key, points);
    engine::Log::info("car:" + car + "  :" + std::to_string(points));
    // For carIndex 2, a stored 9 becomes 10 and "Cars2" is set to 1; later points write the same 1
    // again.
    if (points >= kPointsForSkin) {
        prefs.setInt("Cars" + car, 1);
    }
    co_await engine::WaitForSeconds(0.6f);
    engine::setActive(childTextobject, false);
}

} // namespace game
