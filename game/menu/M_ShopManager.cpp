/*
 * Keeps the coin and diamond balances in the preference store and mirrors them in _NoOfCoins and
 * _NoOfDiamond, which the purchase checks read. A purchase compares its price with the mirrored
 * balance, then either hands over the goods and calls UpdateCurrency with a negative amount, or
 * ends in notEnough, which opens the menu's popup. Rewards and free grants go through
 * UpdateCurrency too, so store, fields and labels change together. Labels are animated after a
 * change but written directly when the shop is switched on again.
 */
#include "game/menu/M_ShopManager.h"

#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/SoundManager.h"

#include <cmath>
#include <string>

namespace game {

namespace {

constexpr std::int32_t kFreeAmount = 500;
constexpr std::int32_t kFreeDiamonds = 2;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

void setAll(const std::vector<engine::Ref<engine::Text>>& labels, const std::string& text) {
    for (const auto& label : labels) {
        if (engine::Text* t = label.get()) {
            t->setText(text);
        }
    }
}

// Prices come from the garage as floats; they are whole coins in the data.
std::int32_t wholePrice(float price) {
    // Rounds to the nearest whole number because a plain cast cuts the fraction off: a price held
    // as 1499.99 would be charged as 1499, while this gives 1500.
    return static_cast<std::int32_t>(std::lround(price));
}

} // namespace

void M_ShopManager::Start() {
    readBalances();
    started_ = true;
    UpdateCurrency(0, 0, 1.0f);
}

void M_ShopManager::OnEnable() {
    // Does nothing before Start has run, since Start makes the first read and display itself.
    if (started_) {
        readBalances();
        showBalances();
    }
}

// Amounts may be negative, and nothing here stops a balance from falling below zero, so a caller
// that spends must compare the price with the balance first. UpdateCoinsSpeed reaches only the
// diamond text; the coin count-up keeps its own fixed pace.
void M_ShopManager::UpdateCurrency(std::int32_t addCoins, std::int32_t addDiamonds, float UpdateCoinsSpeed) {
    prefs().addInt(M_StaticPrefStrings::No_of_Coins, addCoins, DefaultCoins);
    prefs().addInt(M_StaticPrefStrings::No_Of_Diamond, addDiamonds, DefaultDiamonds);
    // Reading back after both writes makes the fields follow the store, and the display code below
    // relies on them holding the new balances.
    readBalances();

    // A new change restarts the count-up; two running at once would fight over the labels. A shop that
    // is switched off (a grant from another panel) cannot run one and shows the balance at once.
    stopRoutine(countUp_);
    if (entity().activeInHierarchy()) {
        // Subtracting the change gives the balance before it, where the count-up begins: a new
        // balance of 1500 after adding 500 starts from 1000.
        countUp_ = startRoutine(countUpCoins(_NoOfCoins - addCoins));
    } else {
        setAll(txt_CoinsNo, engine::groupedText(_NoOfCoins));
    }

    const std::string diamonds = std::to_string(_NoOfDiamond);
    for (const auto& label : txt_DiamondsNo) {
        if (engine::Text* t = label.get()) {
            // A text tween still running on this label would keep writing the old number over the
            // new one, so it is ended first.
            engine::TweenManager::current().kill(&t->entity());
            engine::tweens::typeText(*t, diamonds, UpdateCoinsSpeed).unscaled();
        }
    }
}

// Adding 500 to 1000 shows 1001 to 1020 over one real second (20 steps of 0.05), then 1500. The
// last value is read from _NoOfCoins when the steps are done, not worked out from the start value.
engine::Routine M_ShopManager::countUpCoins(std::int32_t from) {
    // Always twenty single steps, whatever the change: the counter ticks, then lands on the balance.
    for (int step = 1; step <= kCountUpSteps; ++step) {
        setAll(txt_CoinsNo, engine::groupedText(static_cast<long long>(from) + step));
        co_await engine::WaitForSecondsRealtime(kCountUpStepSeconds);
    }
    setAll(txt_CoinsNo, engine::groupedText(_NoOfCoins));
}

void M_ShopManager::AllCoinsAndDiamonds2x() {
    engine::Log::info("2xKrdo");
    // Adding each balance to itself doubles it: 700 coins and 12 diamonds become 1400 and 24. This
    // counts on the fields matching the store at the time of the call.
    UpdateCurrency(_NoOfCoins, _NoOfDiamond, 1.0f);
}

void M_ShopManager::Free2DiamondssVideoSuccess() {
    UpdateCurrency(0, kFreeDiamonds, 1.0f);
}

void M_ShopManager::BuyCarWithCoins() {
    M_MenuController* menuController = menu();
    // A missing key reads as 0, which leaves the tutorial check on. The overlay is closed before
    // the price is looked at, so it goes away even when the coins don't suffice.
    if (menuController && prefs().getInt("HideCarTutorial", 0) == 0) {
        if (engine::Entity* overlay = menuController->BuyCarTutorial.get();
            overlay && overlay->activeInHierarchy()) {
            menuController->hideBuyCarTutorial();
        }
    }
    M_CarEconomy* garage = carEconomy();
    if (!garage) {
        engine::Log::error("BuyCarWithCoins: no vehicle screen");
        return;
    }
    const std::int32_t car = garage->OnHoverCar;
    const std::int32_t price = wholePrice(garage->CoinsToBuyCar(car));
    // A balance equal to the price is enough and leaves zero.
    if (price <= _NoOfCoins) {
        garage->UnlockedCar(car);
        // The car-unlock celebration switches the menu back on when it ends.
        if (menuController) {
            menuController->entity().setActive(false);
        }
        // Comes after the menu is switched off: if that takes the shop out of the active hierarchy
        // as well, UpdateCurrency writes the coin labels at once instead of starting a count-up.
        UpdateCurrency(-price, 0, 1.0f);
    } else {
        garage->MainCarsOff();
        notEnough("Not Enough Coins");
    }
}

void M_ShopManager::BuyCarWithDiamonds() {
    M_CarEconomy* garage = carEconomy();
    if (!garage) {
        engine::Log::error("BuyCarWithDiamonds: no vehicle screen");
        return;
    }
    const std::int32_t car = garage->OnHoverCar;
    const std::int32_t price = wholePrice(garage->DiamonToBuyCar(car));
    if (price <= _NoOfDiamond) {
        garage->UnlockedCar(car);
        UpdateCurrency(0, -price, 1.0f);
    } else {
        notEnough("Not Enough Diamonds");
        garage->MainCarsOff();
    }
}

void M_ShopManager::buyCharacterWithCoins(std::int32_t index) {
    auto& characters = economy().characters;
    if (index < 0 || static_cast<std::size_t>(index) >= characters.size()) {
        engine::Log::error("buyCharacterWithCoins: no character " + std::to_string(index));
        return;
    }
    // Held by reference so that the unlock below acts on the economy's own entry and not on a
    // copy.
    Character& character = characters[static_cast<std::size_t>(index)];
    if (_NoOfCoins >= character.Coins_To_Buy) {
        UpdateCurrency(-character.Coins_To_Buy, 0, 1.0f);
        character.Unlocked(true);
        if (CharacterSelectionScreen* screen = CharacterSelectionScreen::_instance.get()) {
            // Called after the charge and the unlock, so the screen works from the character's new
            // state.
            screen->CharacterSetting();
        }
    } else {
        notEnough("Not Enough Coins");
    }
}

void M_ShopManager::BuyCoinsPacks(std::int32_t coins, std::int32_t coinsRate) {
    if (_NoOfDiamond < coinsRate) {
        notEnough("Not Enough Diamonds");
        return;
    }
    // Both sides of the trade go through one call: 1000 coins for 10 diamonds, bought with 25
    // diamonds, leaves 15.
    UpdateCurrency(coins, -coinsRate, 1.0f);
    if (SoundManager* sounds = soundManager.get()) {
        sounds->CollectLotOfCoinsSound();
    }
}

void M_ShopManager::AddCoinsBtn() {
    UpdateCurrency(kFreeAmount, 0, 1.0f);
}

void M_ShopManager::AddDiamondsBtn() {
    UpdateCurrency(0, kFreeAmount, 1.0f);
}

GameEconomy& M_ShopManager::economy() const {
    return _gameEconomy ? *_gameEconomy : GameEconomy::shared();
}

// The configured screens first, else the live ones of the menu scene.
M_MenuController* M_ShopManager::menu() const {
    M_MenuController* configured = _MenuController.get();
    return configured ? configured : M_MenuController::_instance.get();
}

M_CarEconomy* M_ShopManager::carEconomy() const {
    M_CarEconomy* configured = _CarEconomy.get();
    return configured ? configured : M_CarEconomy::_instance.get();
}

void M_ShopManager::readBalances() {
    _NoOfCoins = prefs().getInt(M_StaticPrefStrings::No_of_Coins, DefaultCoins);
    _NoOfDiamond = prefs().getInt(M_StaticPrefStrings::No_Of_Diamond, DefaultDiamonds);
}

void M_ShopManager::showBalances() {
    setAll(txt_CoinsNo, engine::groupedText(_NoOfCoins));
    setAll(txt_DiamondsNo, std::to_string(_NoOfDiamond));
}

void M_ShopManager::notEnough(const char* message) {
    engine::Log::info(message);
    // Without a menu the refusal is only logged, and the purchase still ends with nothing charged.
    if (M_MenuController* menuController = menu()) {
        menuController->OpenPopup(message);
    }
}

} // namespace game
