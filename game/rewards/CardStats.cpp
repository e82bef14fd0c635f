/*
 * Fills the garage panels from the card counts. Enabling it takes the garage's hovered car, and
 * show picks the locked or the owned view by asking the economy whether that vehicle is unlocked.
 * Both views, and CheckCards, reload the counts from preferences before reading them, so they
 * reflect what was last saved.
 */
#include "game/rewards/CardStats.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Log.h"
#include "game/data/GameEconomy.h"
#include "game/menu/M_CarEconomy.h"
#include "game/rewards/CardsConfig.h"
#include "game/rewards/TreasureContent.h"

#include <algorithm>

namespace game {

CardsConfig& CardStats::config() const {
    // Falls back to the shared content when no config was assigned, so callers always get a usable
    // reference.
    return cardsConfig ? *cardsConfig : TreasureContent::shared().cards;
}

void CardStats::OnEnable() {
    if (const M_CarEconomy* garage = M_CarEconomy::_instance.get()) {
        show(garage->OnHoverCar);
    }
}

void CardStats::show(int vehicle) {
    const auto& cars = GameEconomy::shared().vehicles;
    // The negative test must come before the cast, which would turn -1 into a huge index. A
    // vehicle outside the list counts as not owned.
    const bool owned = vehicle >= 0 && static_cast<std::size_t>(vehicle) < cars.size() &&
                       cars[static_cast<std::size_t>(vehicle)].Unlocked();
    if (owned) {
        showUpgradeStats(vehicle);
    } else {
        showCardStats(vehicle);
    }
}

void CardStats::showCardStats(int n) {
    config().load();
    const CardsConfig::CarConfig* car = config().car(n);
    // An unknown vehicle leaves both panels exactly as they were.
    if (!car) {
        return;
    }
    engine::setActive(CardPanel, true);
    engine::setActive(UpgradePanel, false);
    engine::Log::info("Current Cards:" + std::to_string(car->CurrentCarCards));
    engine::Log::info("Cards Required:" + std::to_string(car->CardsToUnlock));
    if (engine::Text* t = CardTxt.get()) {
        t->setText(std::to_string(car->CurrentCarCards) + " / " + std::to_string(car->CardsToUnlock));
    }
}

void CardStats::showUpgradeStats(int n) {
    config().load();
    engine::Log::info("showUpgradeStats" + std::to_string(n));
    const CardsConfig::CarConfig* car = config().car(n);
    if (!car) {
        return;
    }
    engine::setActive(CardPanel, false);
    engine::setActive(UpgradePanel, true);
    const int level = car->CurrentUpgradeLevel;
    // Only levels 1 to 3 have an entry, so any other level returns null here, after the panels
    // have already been switched.
    const CardsConfig::UpgradeConfig* u = car->level(level);
    // At level 0 the panel keeps what it showed.
    if (!u) {
        return;
    }
    if (engine::Text* t = LevelTxt.get()) {
        t->setText("Level " + std::to_string(level));
    }
    if (engine::Text* t = UpgradeTxt.get()) {
        t->setText(std::to_string(u->UpgradeCardsAcquired) + " / " + std::to_string(u->UpgradeCardsRequired));
    }
    if (engine::UiImage* fill = UpgradefillImage.get()) {
        // Holding 3 of 4 cards fills 0.75, and a surplus such as 12 of 10 is capped at 1. A
        // requirement of zero shows a full bar instead of dividing by it.
        fill->fillAmount = u->UpgradeCardsRequired > 0
                               ? std::min(1.0f, static_cast<float>(u->UpgradeCardsAcquired) /
                                                    static_cast<float>(u->UpgradeCardsRequired))
                               : 1.0f;
    }
}

bool CardStats::CheckCards(int n) {
    config().load();
    const CardsConfig::CarConfig* car = config().car(n);
    // An unknown vehicle gives false; a surplus of cards still counts as enough.
    return car && car->CurrentCarCards >= car->CardsToUnlock;
}

} // namespace game
