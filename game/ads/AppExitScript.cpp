/*
 * Polls for Escape each frame and, when it is pressed, puts up the quit panel with the time scale
 * at 0; the player's answer then either quits or undoes both. The latch shown_ links the two
 * halves: opening sets it and Btn_No clears it. The time scale is engine-wide, so what is stopped
 * here has to be restored by resumeNextFrame.
 */
#include "game/ads/AppExitScript.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/KeepFirst.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"
#include "game/level/UIController.h"

namespace game {

void AppExitScript::resetClassState() {
    _instance = nullptr;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&AppExitScript::resetClassState), true);

bool backKeyDown() {
    const engine::Input* input = engine::Input::current();
    return input && input->keyPressed(engine::Key::Escape) && !UIController::_instance;
}
} // namespace

void AppExitScript::Awake() {
    engine::keepFirst(_instance, *this);
}

void AppExitScript::Update() {
    // While the prompt is up the latch ends the update here, so a further Escape starts nothing
    // twice.
    if (shown_ || !backKeyDown()) {
        return;
    }
    engine::Log::info("Show Exit ad here");
    startRoutine(exitAd());
    shown_ = true;
    engine::Engine::current().time().setTimeScale(0.0f);
    engine::setActive(PanelBg, true);
}

// The quit prompt shows no ad of its own; the menu's quit panel has the exit interstitial.
engine::Routine AppExitScript::exitAd() {
    co_await engine::nextFrame();
}

void AppExitScript::Btn_Yes() {
    engine::Application::quit();
}

void AppExitScript::Btn_No() {
    shown_ = false;
    engine::setActive(PanelBg, false);
    startRoutine(resumeNextFrame());
}

engine::Routine AppExitScript::resumeNextFrame() {
    co_await engine::nextFrame();
    engine::Engine::current().time().setTimeScale(1.0f);
}

} // namespace game
