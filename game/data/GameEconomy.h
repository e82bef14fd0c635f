#pragma once

#include "game/data/Character.h"
#include "game/data/DailyReward.h"
#include "game/data/InAppPack.h"
#include "game/data/LevelRecord.h"
#include "game/data/UserStats.h"
#include "game/data/Vehicles.h"

#include <string>
#include <vector>

namespace game {

/// The economy data asset: vehicles, characters, statistics, gifts, shop items and the level records of
/// the three modes. One shared object for the whole process.
class GameEconomy {
public:
    std::vector<Vehicles> vehicles;
    std::vector<Character> characters;
    UserStats userstats;
    std::vector<DailyReward> daily_Rewards;
    std::vector<InAppPack> storeItems;
    std::vector<LevelDetails> level_details;
    std::vector<LevelDetails_Racing> level_details_For_Racing;
    std::vector<LevelDetails_Challenge> level_details_For_Challenge;

    /// The process-wide asset, filled from the authored content at start-up.
    static GameEconomy& shared();
};

} // namespace game
