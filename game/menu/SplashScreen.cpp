/*
 * Drives start-up in two halves that share loadOperation. The routine begun in Start shows the
 * splash if it is due, lowers the resolution and begins the menu load with activation held back.
 * Update does nothing until that load exists, then moves the bar after its progress and releases
 * the scene once the bar is full and the consent dialog is closed.
 */
#include "game/menu/SplashScreen.h"

#include "game/menu/ResolutionByMemory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Log.h"
#include "game/level/SceneManage.h"

namespace game {

namespace {
constexpr float kSplashSeconds = 6.0f;
// A held-back load stops at 0.9; that is the bar's full width.
constexpr float kReadyProgress = 0.9f;
} // namespace

void SplashScreen::Start() {
    startRoutine(run());
}

engine::Routine SplashScreen::run() {
    auto& prefs = engine::Preferences::current();
    if (prefs.getInt(kSplashSeen, 0) != 1) {
        co_await engine::WaitForSecondsRealtime(1.0f);
        // A missing Consent object counts as answered, so the wait ends at once.
        co_await engine::WaitUntil([this] { return !Consent || !Consent->activeInHierarchy(); });
        engine::setActive(Splash, true);
        if (splashSound) {
            splashSound->play();
        }
        co_await engine::WaitForSeconds(kSplashSeconds);
        engine::setActive(Splash, false);
        // Written only after the full splash time, so quitting midway shows the splash again at
        // the next start.
        prefs.setInt(kSplashSeen, 1);
    } else {
        engine::setActive(Splash, false);
    }
    engine::setActive(Loading, true);
    SetResolution_AccordingToMemory();
    currentValue = targetValue = 0.0f;
    if (FillImage) {
        FillImage->fillAmount = 0.0f;
    }
    loadOperation = engine::Engine::current().scenes().loadSceneAsync(SceneManage::kMenuScene);
    // Without this the menu could replace the scene as soon as it loaded, before the bar had
    // filled.
    loadOperation->setAllowSceneActivation(false);
}

void SplashScreen::Update() {
    if (!loadOperation || loadOperation->isDone()) {
        return;
    }
    // A load at 0.45 gives a target of 0.5, and the held-back 0.9 gives 1.
    targetValue = loadOperation->progress() / kReadyProgress;
    // Real time: the consent dialog may have left the world paused, and the bar must still run.
    const float dt = engine::Engine::current().time().unscaledDeltaTime();
    // At the default 0.25 per second, even an instant load takes four seconds to fill the bar.
    currentValue = engine::math::moveTowards(currentValue, targetValue, progressAnimationMultiplier * dt);
    if (FillImage) {
        FillImage->fillAmount = currentValue;
    }
    // A dialog still open (declined last time, so asked again) would vanish with this scene unanswered.
    const bool consentOpen = Consent && Consent->activeInHierarchy();
    if (engine::math::approximately(currentValue, 1.0f) && !consentOpen) {
        loadOperation->setAllowSceneActivation(true);
    }
}

void SplashScreen::OnRetryBtn() {
    invoke("CheckConnection", 2.0f, [] {
        engine::Log::info(engine::Application::internetReachable() ? "Internet Is reachable"
                                                                   : "Internet Is not reachable");
    });
}

int SplashScreen::heightForMemory(int memoryMB) {
    return ResolutionByMemory::heightFor(memoryMB);
}

void SplashScreen::SetResolution_AccordingToMemory() {
    CompatibleResoluton(heightForMemory(engine::Device::current().totalMemoryMB()));
}

void SplashScreen::CompatibleResoluton(int h) {
    ResolutionByMemory::apply(h);
}

} // namespace game
