/*
 * Plays the coin flight in two staggered passes, fading the coins in and then moving them to the
 * bar. OnEnable records the positions before starting play, and OnDisable uses them to put the
 * coins back for the next showing.
 */
#include "game/rewards/RewardAnimation.h"

#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr float kFadeStagger = 0.03f;
constexpr float kFlySeconds = 0.5f;
constexpr float kFlyStagger = 0.05f;
} // namespace

void RewardAnimation::OnEnable() {
    startPositions.clear();
    for (const auto& coin : CoinImages) {
        engine::UiImage* img = coin.get();
        // A missing coin still gets an entry, so that indices in startPositions match those in
        // CoinImages.
        startPositions.push_back(img ? img->transform().position() : engine::Vector3{});
    }
    startRoutine(play());
}

// The staggers and tweens run in real time, so the coins fly even while a popup holds the world still.
engine::Routine RewardAnimation::play() {
    co_await engine::WaitForSeconds(0.4f);
    for (const auto& coin : CoinImages) {
        if (engine::UiImage* img = coin.get()) {
            img->entity().setActive(true);
            img->setAlpha(0.0f);
            engine::tweens::fade(*img, 1.0f, kFadeSeconds).unscaled();
        }
        co_await engine::WaitForSecondsRealtime(kFadeStagger);
    }
    // Lets the last coin finish its fade before the first one flies. With ten coins this pass
    // takes 10 × 0.03 + 0.3 = 0.6 seconds.
    co_await engine::WaitForSecondsRealtime(kFadeSeconds);
    const engine::Entity* bar = Bar.get();
    const engine::Vector3 target = bar ? bar->transform().position() : engine::Vector3{};
    for (const auto& coin : CoinImages) {
        // Without a bar the coins stay where they are, but the waits still run and the object
        // still hides.
        if (engine::UiImage* img = coin.get(); img && bar) {
            engine::tweens::move(img->transform(), target, kFlySeconds).unscaled();
        }
        co_await engine::WaitForSecondsRealtime(kFlyStagger);
    }
    co_await engine::WaitForSecondsRealtime(kFlySeconds);
    entity().setActive(false);
}

void RewardAnimation::OnDisable() {
    for (std::size_t i = 0; i < CoinImages.size() && i < startPositions.size(); ++i) {
        if (engine::UiImage* img = CoinImages[i].get()) {
            // The tweens are killed before the position is restored, or a running move could carry
            // the coin off again.
            engine::TweenManager::current().kill(&img->entity());
            img->transform().setPosition(startPositions[i]);
        }
    }
}

} // namespace game
