/*
 * Flies six banners and a button between the start positions read in Awake and the end positions
 * set from outside. Opening and closing are routines that launch tweens and then wait fixed times,
 * without asking whether a tween has landed. The current routine is kept in a handle so that
 * closing can stop an unfinished opening. Disabling puts everything back, ready for the next
 * showing.
 */
#include "game/ui/CarUnlockAnimation.h"

#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/DollyviewHandler.h"

namespace game {

namespace {

constexpr int kShine = 3;
constexpr int kTitle = 4;
constexpr int kSubtitle = 5;
constexpr float kSecondWaveDelay = 1.0f;
constexpr float kButtonDelay = 3.0f;
constexpr float kCloseWaveDelay = 0.3f;
constexpr float kCloseButtonDelay = 0.1f;
constexpr float kCloseButtonTime = 0.5f;
constexpr float kShineTime = 0.5f;

} // namespace

void CarUnlockAnimation::Awake() {
    for (int i = 0; i < kBanners; ++i) {
        if (auto* rect = rightObjects[static_cast<std::size_t>(i)].get()) {
            starts_[static_cast<std::size_t>(i)] = rect->anchoredPosition();
        }
    }
    // The button uses the extra slot after the banners, index 6, here and in the end positions.
    if (auto* button = LeftObject.get()) {
        starts_[kBanners] = button->anchoredPosition();
    }
}

void CarUnlockAnimation::OnEnable() {
    running_ = startRoutine(open());
}

void CarUnlockAnimation::OnDisable() {
    for (int i = 0; i < kBanners; ++i) {
        if (auto* rect = rightObjects[static_cast<std::size_t>(i)].get()) {
            // A tween still running would move the banner away again after the reset.
            engine::TweenManager::current().kill(&rect->entity());
            rect->setAnchoredPosition(starts_[static_cast<std::size_t>(i)]);
            // Closing shrinks the shine to nothing, so without this it would stay invisible at the
            // next showing.
            rect->entity().transform().setLocalScale(engine::Vector3::one());
        }
    }
    if (auto* button = LeftObject.get()) {
        engine::TweenManager::current().kill(&button->entity());
        button->setAnchoredPosition(starts_[kBanners]);
    }
}

void CarUnlockAnimation::textChanger(bool isLevelComplete, const std::string& carName) {
    if (auto* title = textOf(kTitle)) {
        title->setText("CONGRATULATIONS!");
    }
    if (auto* subtitle = textOf(kSubtitle)) {
        subtitle->setText(isLevelComplete ? carName + " Unlocked" : "New Car Selected");
    }
}

void CarUnlockAnimation::closeAnimation() {
    // Otherwise an opening still waiting would send its second wave or the button in during the
    // close.
    stopRoutine(running_);
    running_ = startRoutine(close());
}

engine::Routine CarUnlockAnimation::open() {
    // Banners 0 to 2 leave at once, 3 to 5 after 1 s, and the button at 4 s, as the waits add up.
    flyWave(0, kShine - 1, true);
    co_await engine::WaitForSeconds(kSecondWaveDelay);
    flyWave(kShine, kSubtitle, true);
    co_await engine::WaitForSeconds(kButtonDelay);
    if (auto* button = LeftObject.get()) {
        engine::tweens::anchorPos(*button, endPositions[kBanners], bannerSpeed).ease(engine::Ease::OutBack);
    }
}

engine::Routine CarUnlockAnimation::close() {
    // Counted from here, the button leaves at 0.1 s, the second wave at 0.3 s, the shine starts
    // shrinking at 0.6 s and the camera ends at 1.1 s.
    flyWave(0, kShine - 1, false);
    co_await engine::WaitForSeconds(kCloseButtonDelay);
    if (auto* button = LeftObject.get()) {
        engine::TweenManager::current().kill(&button->entity());
        engine::tweens::anchorPos(*button, starts_[kBanners], kCloseButtonTime);
    }
    co_await engine::WaitForSeconds(kCloseWaveDelay - kCloseButtonDelay);
    flyWave(kShine, kSubtitle, false);
    // Waits out the button's 0.5 s flight: 0.2 s of it have passed, so 0.3 s remain.
    co_await engine::WaitForSeconds(kCloseButtonTime - (kCloseWaveDelay - kCloseButtonDelay));
    if (auto* shine = rightObjects[kShine].get()) {
        engine::tweens::scale(shine->entity().transform(), 0.0f, kShineTime);
    }
    co_await engine::WaitForSeconds(kShineTime);
    if (auto* unlockCamera = handler.get()) {
        unlockCamera->TurnOffAnimation();
    }
}

// Both ends of the range are included. Killing the old tween first lets a wave turn round in
// mid-flight from wherever the banner is.
void CarUnlockAnimation::flyWave(int first, int last, bool in) {
    for (int i = first; i <= last; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (auto* rect = rightObjects[index].get()) {
            engine::TweenManager::current().kill(&rect->entity());
            engine::tweens::anchorPos(*rect, in ? endPositions[index] : starts_[index], bannerSpeed)
                .ease(in ? engine::Ease::OutBack : engine::Ease::InBack);
        }
    }
}

// Null for an unset banner as well as for one without a text, so callers need a single check.
engine::Text* CarUnlockAnimation::textOf(int banner) const {
    auto* rect = rightObjects[static_cast<std::size_t>(banner)].get();
    return rect ? rect->entity().getComponent<engine::Text>() : nullptr;
}

} // namespace game
