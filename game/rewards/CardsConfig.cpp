/*
 * Keeps each vehicle's card counts in memory and in preferences under keys built from its index.
 * Loading overwrites the in-memory counts, while the setters write both places together so the two
 * stay in step.
 */
#include "game/rewards/CardsConfig.h"

#include "engine/platform/Preferences.h"

namespace game {

CardsConfig::UpgradeConfig* CardsConfig::CarConfig::level(int m) {
    // Reuses the const lookup; casting const away is valid because this overload runs only on a
    // non-const car.
    return const_cast<UpgradeConfig*>(static_cast<const CarConfig*>(this)->level(m));
}

const CardsConfig::UpgradeConfig* CardsConfig::CarConfig::level(int m) const {
    switch (m) {
    case 1:
        return &Level1Upgrade;
    case 2:
        return &Level2Upgrade;
    case 3:
        return &Level3Upgrade;
    default:
        return nullptr;
    }
}

std::string CardsConfig::carCardsKey(int vehicle) {
    return "Car" + std::to_string(vehicle) + "Cards";
}

std::string CardsConfig::upgradeLevelKey(int vehicle) {
    return "Car" + std::to_string(vehicle) + "UpgradeLevel";
}

std::string CardsConfig::upgradeCardsKey(int vehicle, int level) {
    // Vehicle 2 at level 3 gives "Car2Level3Cards".
    return "Car" + std::to_string(vehicle) + "Level" + std::to_string(level) + "Cards";
}

void CardsConfig::load() {
    engine::Preferences& prefs = engine::Preferences::current();
    for (std::size_t n = 0; n < CardsData.size(); ++n) {
        CarConfig& c = CardsData[n];
        const int v = static_cast<int>(n);
        // A key never saved reads as 0, so a fresh installation starts with no cards and no
        // upgrades.
        c.CurrentUpgradeLevel = prefs.getInt(upgradeLevelKey(v), 0);
        c.CurrentCarCards = prefs.getInt(carCardsKey(v), 0);
        for (int m = 1; m <= 3; ++m) {
            c.level(m)->UpgradeCardsAcquired = prefs.getInt(upgradeCardsKey(v, m), 0);
        }
    }
}

CardsConfig::CarConfig* CardsConfig::car(int vehicle) {
    if (vehicle < 0 || static_cast<std::size_t>(vehicle) >= CardsData.size()) {
        return nullptr;
    }
    return &CardsData[static_cast<std::size_t>(vehicle)];
}

// The count is the new total, not an amount to add; an unknown vehicle is ignored and nothing is
// saved.
void CardsConfig::setCarData(int vehicle, std::int32_t count) {
    if (CarConfig* c = car(vehicle)) {
        engine::Preferences::current().setInt(carCardsKey(vehicle), count);
        c->CurrentCarCards = count;
    }
}

// Level comes before vehicle here, the reverse of upgradeCardsKey, and both are ints, so swapped
// arguments would still compile.
void CardsConfig::SetCarUpgradeData(int level, int vehicle, std::int32_t count) {
    CarConfig* c = car(vehicle);
    UpgradeConfig* u = c ? c->level(level) : nullptr;
    if (u) {
        engine::Preferences::current().setInt(upgradeCardsKey(vehicle, level), count);
        u->UpgradeCardsAcquired = count;
    }
}

} // namespace game
