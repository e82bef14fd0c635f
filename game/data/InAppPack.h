#pragma once

#include <string>

namespace game {

/// One shop item; the coin packs bought with diamonds use `Coins` and `Price_Diamonds`.
struct InAppPack {
    std::string title;
    int Coins = 0;
    int Price_Diamonds = 0;
    float gemAmmountMultiplier = 1.0f;
};

} // namespace game
