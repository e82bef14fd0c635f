#pragma once

#include <string>

namespace game {

/// One gift of the seven-day calendar.
struct DailyReward {
    std::string rewardTilte;
    int Coins = 0;
    int Gems = 0;
    int Jewel_Box = 0;
    std::string rewardImage;
};

} // namespace game
