/*
 * Chooses on enable between fading the panel's image clear, fading it to black and doing nothing,
 * from the mode and the tutorial's state. Both fades share one routine, which waits briefly,
 * tweens in unscaled time and then hides the panel.
 */
#include "game/ui/FadePanel.h"

#include "engine/core/Entity.h"
#include "engine/routine/Wait.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/level/FlowManager.h"
#include "game/level/LevelSetting.h"
#include "game/rewards/Tutorial.h"

namespace game {

namespace {
constexpr float kLeadIn = 0.3f;
constexpr int kArcade = 1;
constexpr int kChallenge = 3;
} // namespace

engine::UiImage* FadePanel::image() const {
    // Takes the first image under the first child that has one; an image on the panel itself is
    // not considered.
    for (std::size_t i = 0; i < entity().childCount(); ++i) {
        const auto images = entity().child(i)->getComponentsInChildren<engine::UiImage>(true);
        if (!images.empty()) {
            return images.front();
        }
    }
    return nullptr;
}

void FadePanel::OnEnable() {
    if (LevelSetting::ModeNo == kArcade && FlowManager::isTutorialLevel) {
        if (Tutorial::tutorial_Cutscene() != 0 && !FlowManager::TutorialFailed) {
            // Only when both values are 1 does the fade to black run; any other pair reaching this
            // point leaves the panel as it is.
            if (Tutorial::tutorial_Cutscene() != 1 || Tutorial::Game_tutorial() != 1) {
                return;
            }
            if (engine::UiImage* img = image()) {
                // Starts from clear, so the fade to 1 is visible.
                img->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
            }
            startRoutine(fadeTo(1.0f));
            return;
        }
        startRoutine(fadeTo(0.0f));
    } else if (LevelSetting::ModeNo != kChallenge) {
        startRoutine(fadeTo(0.0f));
    }
}

void FadePanel::StartFade() {
    startRoutine(fadeTo(0.0f));
}

engine::Routine FadePanel::fadeTo(float alpha) {
    co_await engine::WaitForSecondsRealtime(kLeadIn);
    engine::Ref<engine::Entity> panel = &entity();
    if (engine::UiImage* img = image()) {
        engine::tweens::fade(*img, alpha, FadeSpeed).unscaled().onComplete([panel] {
            engine::setActive(panel, false);
        });
    } else {
        // Without an image there is no tween to hide the panel at its end, so it is hidden here.
        entity().setActive(false);
    }
}

} // namespace game
