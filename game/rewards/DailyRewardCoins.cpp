/*
 * Runs two coroutines side by side whenever the object is enabled: one steps the label up to the
 * stored balance, the other sends the coins and starts the sound. The balance must already include
 * the win, since the starting figure is found by subtracting value from it.
 */
#include "game/rewards/DailyRewardCoins.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "game/rewards/CoinFly.h"

namespace game {

namespace {

constexpr int kSteps = 10;
constexpr int kWaves = 20;
constexpr int kCoinsPerWave = 6;

std::int32_t held() {
    return engine::Preferences::current().getInt("GetCoins", 0);
}

} // namespace

void DailyRewardCoins::show(std::int32_t n) {
    if (engine::Text* t = updateText.get()) {
        t->setText(engine::groupedText(n));
    }
}

void DailyRewardCoins::OnEnable() {
    coins_ = held() - value;
    show(coins_);
    startRoutine(countUp());
    startRoutine(coinFly());
}

engine::Routine DailyRewardCoins::countUp() {
    co_await engine::WaitForSecondsRealtime(startWaitTime - 0.5f);
    coins_ = held() - value;
    for (int i = 1; i <= kSteps; ++i) {
        co_await engine::WaitForSecondsRealtime(coinTime / 2.0f);
        // Whole-number division: 500 climbs by 50 a step, while 505 also climbs by 50 and ends 5
        // short, which the show of the stored balance below makes up.
        show(coins_ + i * (value / kSteps));
    }
    coins_ = held();
    show(coins_);
    co_await engine::WaitForSecondsRealtime(1.35f);
    // With the default times the sound starts at 2.2 s in coinFly and stops here at about 4.8 s.
    if (engine::AudioSource* s = sound.get()) {
        s->stop();
    }
}

engine::Routine DailyRewardCoins::coinFly() {
    co_await engine::WaitForSecondsRealtime(startWaitTime);
    engine::setActive(RewardMusic, false);
    if (engine::AudioSource* s = sound.get()) {
        s->play();
    }
    const CoinFly fly{coin,       dailyRewardParent, coinsFinalPos,   {120, -100},
                      {150, 100}, coinTime,          coinSize * 0.5f, coinSize};
    for (int wave = 0; wave < kWaves; ++wave) {
        fly.wave(kCoinsPerWave);
        co_await engine::WaitForSecondsRealtime(0.01f);
    }
}

} // namespace game
