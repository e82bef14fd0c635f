/*
 * Plays three camera shots joined by black fades, then opens the menu or the tutorial flow. Start
 * reads a saved key: if it is set the shots are skipped, otherwise Fade begins a chain in which
 * EnableFerrisCamera and then cutRoutine schedule the next Cut. Awake has to set
 * FlowManager::isTutorialLevel before Start reads it. The last cut writes the key, stops the
 * routines and switches this object off.
 */
#include "game/menu/IntroductoryVideo.h"

#include "engine/camera/DollyCart.h"
#include "engine/camera/PathFollower.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/level/FlowManager.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/Tutorial.h"
#include "game/vehicle/SoundManager.h"

namespace game {

namespace {

constexpr int kSleepSeconds = 10;
constexpr float kLeadIn = 0.3f;
constexpr float kShotSeconds = 3.0f;
constexpr float kBlackSeconds = 1.0f;
// Two seconds after the fade begins is the end of the held black (1 s darkening, 1 s held), so the
// new rig appears just as the image starts to clear.
constexpr float kNextShotAfter = 2.0f;
// At 1.5 s the image is halfway through its held black, which hides the switch to the menu.
constexpr float kHandOverAfter = 1.5f;

// On: from the start of its path, moving. Off: back at the start, still, and hidden.
void setRig(const IntroductoryVideo::Rig& rig, bool on) {
    if (rig.cart) {
        rig.cart->setPosition(0.0f);
    }
    if (rig.follower) {
        rig.follower->setCanMove(on);
        rig.follower->setEnabled(on);
    }
    engine::setActive(rig.camera, on);
}

void playCutsceneMusic(bool on) {
    if (SoundManager::_instance) {
        SoundManager::_instance->playCutsceneSound(on);
    }
}

} // namespace

void IntroductoryVideo::Awake() {
    FlowManager::isTutorialLevel = Tutorial::Game_tutorial() == 0;
}

void IntroductoryVideo::Start() {
    engine::Application::setSleepTimeout(kSleepSeconds);
    if (engine::Preferences::current().getInt(kCutsceneShow, 0) != 0) {
        // With Level1 at 1 and Level2 at 0 both sides come on: the flow object here and the menu
        // below, because isTutorialLevel is cleared in between.
        if (FlowManager::Level1() == 0 || FlowManager::Level2() == 0) {
            engine::setActive(flowManager, true);
        }
        if (FlowManager::Level1() == 1) {
            FlowManager::isTutorialLevel = false;
        }
        if (FlowManager::isTutorialLevel) {
            engine::setActive(flowManager, true);
        } else {
            showMenu();
        }
        // The black the fly-through would have faded from must not stay over the menu.
        if (FadeImage) {
            FadeImage->entity().setActive(false);
        }
        entity().setActive(false);
        return;
    }
    playCutsceneMusic(true);
    Fade(1.0f, 0.0f);
}

void IntroductoryVideo::showMenu() {
    engine::setActive(dailyReward, true);
    engine::setActive(MMCamera, true);
    if (MMController) {
        MMController->setEnabled(true);
    }
}

void IntroductoryVideo::Fade(float speed, float Alpha) {
    startRoutine(fadeRoutine(speed, Alpha));
}

engine::Routine IntroductoryVideo::fadeRoutine(float speed, float alpha) {
    co_await engine::WaitForSeconds(kLeadIn);
    if (FadeImage) {
        engine::Ref<engine::Entity> image = &FadeImage->entity();
        engine::tweens::fade(*FadeImage, alpha, speed).unscaled().onComplete([image] {
            engine::setActive(image, false);
        });
    }
    // Stands outside the image check, so the shots still start when there is no fade image.
    EnableFerrisCamera();
}

void IntroductoryVideo::EnableFerrisCamera() {
    setRig(FerrisRig, true);
    Cut(kShotSeconds, Cuts::TrackCut);
}

void IntroductoryVideo::Cut(float delay, Cuts c) {
    startRoutine(cutRoutine(delay, c));
}

// Black in a second, held a second, clear in a second; the next shot starts while it is black.
void IntroductoryVideo::fadeThroughBlack() {
    if (!FadeImage) {
        return;
    }
    engine::UiImage& img = *FadeImage;
    engine::Ref<engine::Entity> image = &img.entity();
    image->setActive(true);
    engine::tweens::sequence()
        .append(engine::tweens::fade(img, 1.0f, kBlackSeconds))
        .appendInterval(kBlackSeconds)
        .append(engine::tweens::fade(img, 0.0f, kBlackSeconds))
        .appendCallback([image] { engine::setActive(image, false); })
        .unscaled()
        .target(image.get());
}

engine::Routine IntroductoryVideo::cutRoutine(float delay, Cuts c) {
    co_await engine::WaitForSeconds(delay);
    setRig(FerrisRig, false);
    fadeThroughBlack();
    if (c == Cuts::Over) {
        playCutsceneMusic(false);
        co_await engine::WaitForSeconds(kHandOverAfter);
        if (Tutorial::Game_tutorial() == 1) {
            showMenu();
        } else {
            engine::setActive(flowManager, true);
        }
        // Written only at the last cut, so leaving the app during the shots makes them play again
        // at the next start.
        engine::Preferences::current().setInt(kCutsceneShow, 1);
        stopAllRoutines();
        entity().setActive(false);
        co_return;
    }
    co_await engine::WaitForSeconds(kNextShotAfter);
    if (c == Cuts::TrackCut) {
        setRig(TrackRig, true);
        Cut(kShotSeconds, Cuts::CarCut);
    } else if (c == Cuts::CarCut) {
        // The track rig keeps running through the fade and is stopped here, 2 s in, when the image
        // has been black for a second.
        setRig(TrackRig, false);
        setRig(CarRig, true);
        Cut(kShotSeconds, Cuts::Over);
    }
}

} // namespace game
