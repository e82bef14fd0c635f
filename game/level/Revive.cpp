#include "game/level/Revive.h"

#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"

namespace game {

namespace {
constexpr int kArcade = 1;
constexpr int kChallenge = 3;
} // namespace

void Revive::OnEnable() {
    if (LevelSetting::ModeNo == kChallenge) {
        engine::setActive(RevivePopup, false);
        engine::setActive(FailPopup, true);
        engine::setActive(DontFallImage, false);
        engine::setActive(ObjectiveText, true);
        return;
    }
    // Only an Arcade run that has passed a checkpoint can revive; elsewhere the offer would be an
    // empty gap with a promise the mode does not keep.
    if (LevelSetting::ModeNo != kArcade || !GameManagerScript::_lastLevelCheckPointActive) {
        engine::setActive(RevivePopup, false);
        engine::setActive(FailPopup, true);
        engine::setActive(DontFallImage, true);
        engine::setActive(ObjectiveText, false);
        return;
    }
    engine::UiImage* ring = ReviveTimerUI.get();
    if (!ring) {
        offerOver();
        return;
    }
    ring->fillAmount = 0.0f;
    // Real time: the failure panel may come up with the world stopped. Linear, as a clock runs.
    engine::tweens::fillAmount(*ring, 1.0f, ReviveTime)
        .ease(engine::Ease::Linear)
        .unscaled()
        .onComplete([self = engine::Ref<Revive>(this)] {
            if (Revive* r = self.get()) {
                r->offerOver();
            }
        });
}

void Revive::offerOver() {
    if (engine::Entity* panel = RevivePopup.get()) {
        const float away = -2.0f * static_cast<float>(engine::Device::current().screenHeight());
        engine::tweens::localMoveY(panel->transform(), away, kSlideSeconds)
            .unscaled()
            .onComplete([p = engine::Ref<engine::Entity>(panel)] {
                if (engine::Entity* o = p.get()) {
                    o->setActive(false);
                }
            });
    }
    engine::setActive(FailPopup, true);
    engine::setActive(DontFallImage, true);
    engine::setActive(ObjectiveText, false);
}

} // namespace game
