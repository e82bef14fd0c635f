#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {
class Text;
} // namespace engine

namespace game {

class GameEconomy;
class M_CarEconomy;
class M_MenuController;
class SoundManager;

/// The menu's balances and their counters, and every purchase paid with play currency.
class M_ShopManager : public engine::Component {
public:
    /// Steps of a coin counter's count-up, and the real seconds between them.
    static constexpr int kCountUpSteps = 20;
    static constexpr float kCountUpStepSeconds = 0.05f;

    /// The balances as last read from the preference store.
    std::int32_t _NoOfCoins = 0;
    std::int32_t _NoOfDiamond = 0;
    /// Read while a balance key is missing.
    std::int32_t DefaultCoins = 0;
    std::int32_t DefaultDiamonds = 0;

    /// Every label showing a balance.
    std::vector<engine::Ref<engine::Text>> txt_CoinsNo;
    std::vector<engine::Ref<engine::Text>> txt_DiamondsNo;
    /// The economy asset; null means the process-wide one.
    GameEconomy* _gameEconomy = nullptr;
    engine::Ref<M_CarEconomy> _CarEconomy;
    engine::Ref<M_MenuController> _MenuController;
    engine::Ref<SoundManager> soundManager;

    /// Reads the balances and shows them.
    void Start() override;
    /// Shows the stored balances at once, in case a count-up was cut short while the object was off.
    void OnEnable() override;

    /// Adds to both balances, stores them and counts every counter up at `UpdateCoinsSpeed`.
    void UpdateCurrency(std::int32_t addCoins, std::int32_t addDiamonds, float UpdateCoinsSpeed);
    /// Doubles both balances (the double-balances video).
    void AllCoinsAndDiamonds2x();
    /// Adds 2 diamonds (the free-diamonds video).
    void Free2DiamondssVideoSuccess();
    /// Buys the vehicle the vehicle screen shows, with coins or with diamonds.
    void BuyCarWithCoins();
    void BuyCarWithDiamonds();
    /// Buys character `index` with coins.
    void buyCharacterWithCoins(std::int32_t index);
    /// Buys `coins` coins for `coinsRate` diamonds.
    void BuyCoinsPacks(std::int32_t coins, std::int32_t coinsRate);
    /// Free 500 coins / 500 diamonds, for scene buttons.
    void AddCoinsBtn();
    void AddDiamondsBtn();

private:
    GameEconomy& economy() const;
    M_MenuController* menu() const;
    M_CarEconomy* carEconomy() const;
    void readBalances();
    void showBalances();
    void notEnough(const char* message);
    engine::Routine countUpCoins(std::int32_t from);

    engine::RoutineHandle countUp_;
    bool started_ = false;
};

} // namespace game
