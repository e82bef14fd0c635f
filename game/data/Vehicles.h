#pragma once

#include <string>
#include <vector>

namespace game {

/// One performance value of a vehicle, shown as a bar in the garage.
struct Attribute {
    std::string name;
    float value = 0.0f;
};

/// One player vehicle: authored prices and fuel time, saved ownership and equip flags.
class Vehicles {
public:
    int id = 0;
    std::string name;
    std::vector<Attribute> attributes;
    bool unlocked = false;
    bool equipped = false;
    int Coins_To_Buy = 0;
    int Gems_To_Buy = 0;
    float fuelTime = 60.0f;

    /// Owned by the player; the setter writes through to the save file.
    bool Unlocked() const { return unlocked; }
    void Unlocked(bool v);
    /// The vehicle that is driven; the setter writes through to the save file.
    bool Equipped() const { return equipped; }
    void Equipped(bool v);
};

} // namespace game
