#pragma once

#include <string>

namespace game {

/// One driver: authored prices, saved ownership and equip flags.
class Character {
public:
    int id = 0;
    std::string Character_Name;
    std::string Characterimage;
    bool equipped = false;
    bool unlocked = false;
    int Coins_To_Buy = 0;
    int Gems_To_Buy = 0;

    bool Unlocked() const { return unlocked; }
    void Unlocked(bool v);
    bool Equipped() const { return equipped; }
    void Equipped(bool v);
};

} // namespace game
