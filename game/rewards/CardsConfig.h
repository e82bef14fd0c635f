#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Per-vehicle card counts: how many cards unlock a car and each upgrade level (authored), and how
/// many the player holds (mirrors of the preference store).
class CardsConfig {
public:
    struct UpgradeConfig {
        std::int32_t UpgradeCardsRequired = 0;
        std::int32_t UpgradeCardsAcquired = 0;
    };
    struct CarConfig {
        std::int32_t CardsToUnlock = 0;
        std::int32_t CurrentCarCards = 0;
        std::int32_t CurrentUpgradeLevel = 0;
        std::int32_t MaxCarUpgrade = 3;
        UpgradeConfig Level1Upgrade;
        UpgradeConfig Level2Upgrade;
        UpgradeConfig Level3Upgrade;

        /// Upgrade level 1 to 3; null for any other.
        UpgradeConfig* level(int m);
        const UpgradeConfig* level(int m) const;
    };

    std::vector<CarConfig> CardsData;
    /// A coin card's amount is drawn from [MinCoins, MaxCoins) and rounded down to hundreds.
    std::int32_t MinCoins = 250;
    std::int32_t MaxCoins = 1000;

    /// "Car" + n + "Cards" and the like.
    static std::string carCardsKey(int vehicle);
    static std::string upgradeLevelKey(int vehicle);
    static std::string upgradeCardsKey(int vehicle, int level);

    /// Re-reads every mirror from the preference store.
    void load();
    /// Stores a vehicle's car cards and mirrors them; a vehicle without an entry is skipped.
    void setCarData(int vehicle, std::int32_t count);
    /// Stores a vehicle's cards of upgrade level 1 to 3 and mirrors them.
    void SetCarUpgradeData(int level, int vehicle, std::int32_t count);
    /// The vehicle's entry, or null.
    CarConfig* car(int vehicle);
};

} // namespace game
