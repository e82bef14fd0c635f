/*
 * Draws a card's content, animates it into view and hands its reward to the TreasureReveal. Call
 * setUp before the reward is applied, since UpdateData passes on whatever type, index and level
 * the card holds. Enabling the card starts the slide, and the reward follows either at once or at
 * the end of the pop-in routine. All the motion runs on unscaled time, so a paused game does not
 * hold it up.
 */
#include "game/rewards/Card.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Random.h"
#include "game/rewards/TreasureReveal.h"

namespace game {

namespace {
// High on the screen, clear of the won-card label below it.
constexpr float kShownY = 110.0f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kPulseSeconds = 0.7f;
} // namespace

void Card::setUp(engine::Random& random) {
    const int vehicles = static_cast<int>(CarNames.size());
    // Names and pictures are bounds-checked separately, so a vehicle lacking one still shows the
    // other.
    const auto show = [this](int v) {
        const auto i = static_cast<std::size_t>(v);
        if (engine::Text* t = CarUI.get(); t && i < CarNames.size()) {
            t->setText(CarNames[i]);
        }
        if (engine::UiImage* img = CardUI.get(); img && i < CarImages.size()) {
            img->sprite = CarImages[i];
        }
    };
    switch (CardType) {
    case Cards::Car:
        // The first car is every player's own: no card is drawn for it.
        index = random.range(1, vehicles);
        show(index);
        break;
    case Cards::Upgrade:
        index = random.range(0, vehicles);
        show(index);
        upgradeLevel = static_cast<Upgrades>(random.range(1, 4));
        if (engine::Text* t = CoinUI.get()) {
            t->setText("Level " + std::to_string(static_cast<int>(upgradeLevel)));
        }
        break;
    case Cards::Coin:
        // Integer division drops to whole hundreds: a draw of 999 becomes 900 and 250 becomes 200.
        index = random.range(MinCoins, MaxCoins) / 100 * 100;
        if (engine::Text* t = CoinUI.get()) {
            t->setText("<b>" + std::to_string(index) + "x</b>");
        }
        break;
    }
}

void Card::OnEnable() {
    if (engine::UiRect* rt = RT.get()) {
        const float h = static_cast<float>(engine::Device::current().screenHeight());
        // Starts one screen height below the anchor, so the slide comes up from the bottom.
        rt->setAnchoredPosition({0, -h});
        engine::tweens::anchorPos(*rt, {0, kShownY}, kSlideSeconds).unscaled();
    }
    if (!PlayAnimation) {
        UpdateData();
        return;
    }
    startRoutine(popIn());
}

engine::Routine Card::popIn() {
    engine::Transform& t = entity().transform();
    t.setLocalScale({0, 0, 0});
    engine::tweens::scale(t, 1.0f, kSlideSeconds).unscaled();
    co_await engine::WaitForSecondsRealtime(kSlideSeconds);
    engine::tweens::scale(t, 1.2f, kPulseSeconds)
        .loops(2, engine::LoopType::Yoyo)
        .ease(engine::Ease::InOutSine)
        .unscaled();
    // Two yoyo loops of 0.7 s grow and shrink the card once, so the reward lands about 1.8 s after
    // enabling.
    co_await engine::WaitForSecondsRealtime(2.0f * kPulseSeconds);
    UpdateData();
}

void Card::UpdateData() {
    if (Invoked) {
        return;
    }
    // Set before the call below, so enabling the card again or re-entering cannot grant the reward
    // twice.
    Invoked = true;
    if (TreasureReveal* r = reveal.get()) {
        switch (CardType) {
        case Cards::Car:
            r->UpdateCarData(*this);
            break;
        case Cards::Upgrade:
            r->UpdateCarUpgradeData(*this);
            break;
        case Cards::Coin:
            r->UpdateCoinData(*this);
            break;
        }
    }
}

} // namespace game
