/*
 * Runs a quit prompt that freezes game time while open. Exit() and exitclose() each flip the panel
 * rather than set its state, so the two flags keep repeated requests from flipping it the wrong
 * way.
 */
#include "game/ads/exit.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObject.h"
#include "engine/core/KeepFirst.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/routine/Wait.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/util/Log.h"
#include "game/level/UIController.h"

namespace game {

void exit::resetClassState() {
    _instance = nullptr;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&exit::resetClassState), true);

void setTimeScale(float s) {
    engine::Engine::current().time().setTimeScale(s);
}
} // namespace

void exit::Awake() {
    // A later copy stops here, before looking up the player.
    if (!engine::keepFirst(_instance, *this)) {
        return;
    }
    player = engine::Entity::findWithTag("Player");
}

void exit::Update() {
    const engine::Input* input = engine::Input::current();
    // exiting_ makes a second Escape do nothing; without it the key would flip the panel shut with
    // time still stopped.
    if (!exiting_ && input && input->keyPressed(engine::Key::Escape) && !UIController::_instance) {
        Exit();
    }
}

void exit::Exit() {
    togglePanel();
    exiting_ = true;
    // A new open makes the next close possible again.
    closing_ = false;
    setTimeScale(0.0f);
    startRoutine(exitAd());
}

engine::Routine exit::exitAd() {
    co_await engine::nextFrame();
    engine::Log::info("Exit AD");
}

void exit::exitclose() {
    // A second close would flip the panel open again; Exit() clears this flag.
    if (closing_) {
        return;
    }
    exiting_ = false;
    closing_ = true;
    togglePanel();
    // Sets normal speed outright, whatever the scale was before the prompt opened.
    setTimeScale(1.0f);
}

void exit::Quit() {
    engine::Application::quit();
}

void exit::togglePanel() {
    engine::Entity* panel = ExitPanel.get();
    if (!panel) {
        return;
    }
    // Without the animation component the panel's active flag is flipped directly.
    if (auto* anim = panel->getComponent<engine::ToggleAnimation>()) {
        anim->toggle();
    } else {
        panel->setActive(!panel->activeSelf());
    }
}

} // namespace game
