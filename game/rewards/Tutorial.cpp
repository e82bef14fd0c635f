/*
 * Runs the guided first drive: it brings in the driving buttons, dims the screen for their
 * explanations and waits for the matching press. TutorialStart begins the sequence once, the
 * TurnOn methods open an explanation, and pressed routes a press to the TurnOff method that closes
 * it. The introduced_ flags keep LateUpdate from hiding a button again, and the waiting_ flags
 * make a press count only while its explanation is open.
 */
#include "game/rewards/Tutorial.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"

#include <string>

namespace game {

namespace {
constexpr std::int32_t kArcade = 1;
constexpr std::int32_t kDrivingMask = 98;
constexpr float kOverlayAlpha = 0.6f;
constexpr engine::Vector2 kBannerAway{0.0f, 800.0f};

const bool kRegistered = (engine::ClassState::registerReset(&Tutorial::resetClassState), true);

// A key that was never stored reads as 0, so a flag counts as not set until it is written.
std::int32_t read(const char* key) {
    return engine::Preferences::current().getInt(key, 0);
}
void write(const char* key, std::int32_t value) {
    engine::Preferences::current().setInt(key, value);
}
engine::UiRect* rectOf(const engine::Ref<engine::Entity>& o) {
    return o ? o->getComponent<engine::UiRect>() : nullptr;
}
} // namespace

void Tutorial::resetClassState() {
    _instance = nullptr;
}

void Tutorial::Awake() {
    _instance = this;
}

bool Tutorial::onTutorialLevel() {
    return Game_tutorial() != 1 && GameManagerScript::_currLevelSelected == 0 &&
           LevelSetting::ModeNo == kArcade;
}

void Tutorial::step(const char* name) {
    engine::Log::info(std::string("Tutorial: ") + name);
}

void Tutorial::Start() {
    if (Game_tutorial() == 1 || !onTutorialLevel()) {
        engine::setActive(PauseButton, true);
        return;
    }
    engine::setActive(PlayerDistanceSlider, false);
    engine::setActive(timer, false);
    // Pausing waits until the tutorial is over.
    engine::setActive(PauseButton, false);
    // Clears the hints and the waiting flags; the buttons themselves are left alone until started_
    // is set and LateUpdate hides them.
    for (const TutorialButton* b : {&Accelerator, &Brake, &Left, &Right}) {
        hide(*b);
    }
    if (UIController* hud = UIController::_instance.get()) {
        if (engine::Text* title = hud->_LEVELnOtXT.get()) {
            title->setText("Tutorial ");
        }
        if (engine::Slider* bar = hud->_playerSlider.get()) {
            bar->entity().setActive(true);
        }
    }
}

// In real seconds from the call, the overlay and the banner start moving at 3.0 and finish at 3.5,
// the banner leaves at 6.0, and the accelerator appears at 6.5.
void Tutorial::TutorialStart() {
    if (!onTutorialLevel() || started_) {
        return;
    }
    started_ = true;
    step("TutorialStart");
    if (GameManagerScript* level = GameManagerScript::Instance()) {
        level->gameStart = true;
    }
    engine::setActive(tutorialPanel, true);
    engine::setActive(tutorialBanner, true);
    OverlayImgActive(1, 3.0f);
    if (engine::UiRect* banner = rectOf(tutorialBanner)) {
        banner->setAnchoredPosition(kBannerAway);
        engine::tweens::anchorPos(*banner, {0.0f, 0.0f}, 0.5f).delay(3.0f).unscaled();
    }
    startRoutine(startSequence());
}

engine::Routine Tutorial::startSequence() {
    co_await engine::WaitForSecondsRealtime(6.0f);
    showAccelerator();
}

void Tutorial::showAccelerator() {
    step("showAccelerator");
    // The banner's tween may complete after this component is gone, so the callback holds a Ref
    // and tests it instead of using a bare this.
    const engine::Ref<Tutorial> self = this;
    const auto reveal = [self] {
        if (!self) {
            return;
        }
        self->explain(self->Accelerator, true, true);
        if (engine::Entity* car = GameManagerScript::Vehicle.get()) {
            if (auto* body = car->getComponent<engine::RigidBody>()) {
                body->setConstraints(engine::RigidBodyConstraints(kDrivingMask));
            }
        }
    };
    if (engine::UiRect* banner = rectOf(tutorialBanner)) {
        engine::tweens::anchorPos(*banner, kBannerAway, 0.5f).unscaled().onComplete(reveal);
    } else {
        // With no banner to wait for, the button comes in at once and the sequence still goes on.
        reveal();
    }
}

void Tutorial::LateUpdate() {
    if (!onTutorialLevel()) {
        return;
    }
    // The countdown's go shows the clock and the bars again: the tutorial has no clock to race.
    engine::setActive(PlayerDistanceSlider, false);
    engine::setActive(timer, false);
    // A run revived past the start keeps every control: its tutorial never began.
    if (!started_) {
        return;
    }
    const TutorialButton* records[] = {&Accelerator, &Brake, &Left, &Right};
    for (int i = 0; i < 4; ++i) {
        // Repeated each frame, so a button that other code turns on is hidden again until explain
        // has marked it.
        if (!introduced_[i]) {
            engine::setActive(records[i]->GameButton, false);
        }
    }
}

// Matches by address, so b must be one of this component's own four records; a copy would fall
// through to 0, the accelerator's slot.
int Tutorial::indexOf(const TutorialButton& b) const {
    const TutorialButton* records[] = {&Accelerator, &Brake, &Left, &Right};
    for (int i = 0; i < 4; ++i) {
        if (records[i] == &b) {
            return i;
        }
    }
    return 0;
}

bool Tutorial::waiting(const TutorialButton& b) const {
    return waiting_[indexOf(b)];
}

void Tutorial::explain(const TutorialButton& b, bool words, bool highlight) {
    // Without this mark LateUpdate would hide the button again.
    introduced_[indexOf(b)] = true;
    waiting_[indexOf(b)] = true;
    engine::setActive(b.GameButton, true);
    if (highlight) {
        engine::setActive(b.TextImage, true);
        engine::setActive(b.HandImage, true);
    }
    if (words) {
        engine::setActive(b.ReferenceText, true);
    }
}

// Ends the wait and clears the hints, but leaves GameButton on and introduced_ set, so the player
// keeps the control.
void Tutorial::hide(const TutorialButton& b) {
    waiting_[indexOf(b)] = false;
    engine::setActive(b.TextImage, false);
    engine::setActive(b.ReferenceText, false);
    engine::setActive(b.HandImage, false);
}

// The overlay runs on real time, so the slower world does not stretch its fade: 0.2 s of delay and
// 0.5 s of fade take 0.7 real seconds, in which the world moves on by 0.14 s.
void Tutorial::slowDown() {
    OverlayImgActive(1, 0.2f);
    engine::Engine::current().time().setTimeScale(kExplainTimeScale);
}

void Tutorial::normalSpeed() {
    engine::Engine::current().time().setTimeScale(1.0f);
}

void Tutorial::TurnOnBrake() {
    if (!onTutorialLevel()) {
        return;
    }
    step("TurnOnBrake");
    explain(Brake, true, true);
    slowDown();
}

// The record explained here is Left, so the press that ends this step arrives through TurnOffLeft.
void Tutorial::TurnOnRightTurn() {
    if (!onTutorialLevel()) {
        return;
    }
    step("TurnOnRightTurn");
    explain(Left, true, false);
    slowDown();
}

void Tutorial::TurnOnLeftTurn() {
    if (!onTutorialLevel()) {
        return;
    }
    step("TurnOnLeftTurn");
    explain(Right, true, false);
    slowDown();
}

// Reopens the wait with words only and leaves the world's speed alone. It does not mark the button
// as introduced, so it relies on showAccelerator having done so.
void Tutorial::showAcceleration() {
    if (!onTutorialLevel()) {
        return;
    }
    step("showAcceleration");
    OverlayImgActive(1, 0.3f);
    engine::setActive(Accelerator.ReferenceText, true);
    waiting_[indexOf(Accelerator)] = true;
}

void Tutorial::TurnOffAccelerator() {
    // Ordinary presses while driving stop here, since no explanation is waiting.
    if (Game_tutorial() == 1 || !waiting(Accelerator)) {
        return;
    }
    step("TurnOffAccelerator");
    hide(Accelerator);
    OverlayImgActive(0, 0.2f);
}

void Tutorial::TurnOffBrake() {
    if (Game_tutorial() == 1 || !waiting(Brake)) {
        return;
    }
    step("TurnOffBrake");
    hide(Brake);
    OverlayImgActive(0, 0.2f);
    normalSpeed();
}

void Tutorial::TurnOffLeft() {
    if (Game_tutorial() == 1 || !waiting(Left)) {
        return;
    }
    step("TurnOffLeft");
    hide(Left);
    normalSpeed();
    OverlayImgActive(0, 0.0f);
}

void Tutorial::TurnOffRight() {
    if (Game_tutorial() == 1 || !waiting(Right)) {
        return;
    }
    step("TurnOffRight");
    hide(Right);
    engine::setActive(Left.ReferenceText, false);
    normalSpeed();
    OverlayImgActive(0, 0.0f);
}

void Tutorial::OverlayImgActive(int flag, float delay) {
    engine::UiImage* overlay = _overlayImg.get();
    if (!overlay) {
        return;
    }
    // A fade still waiting out its delay would otherwise run after a newer request. If Left is
    // pressed 0.1 s after slowDown, the fade-in due at 0.2 s is dropped and the overlay stays
    // clear.
    engine::TweenManager::current().kill(&overlay->entity());
    engine::tweens::fade(*overlay, flag == 1 ? kOverlayAlpha : 0.0f, flag == 1 ? 0.5f : 0.0f)
        .delay(delay)
        .unscaled();
}

void Tutorial::pressed(const engine::Entity* button) {
    // An unset GameButton is null as well, so a null argument would match the first record without
    // a button.
    if (!button) {
        return;
    }
    if (button == Accelerator.GameButton.get()) {
        TurnOffAccelerator();
    } else if (button == Brake.GameButton.get()) {
        TurnOffBrake();
    } else if (button == Left.GameButton.get()) {
        TurnOffLeft();
    } else if (button == Right.GameButton.get()) {
        TurnOffRight();
    }
}

engine::Entity* Tutorial::waitingButton() const {
    // The order decides which button is returned when several wait: with the brake and the
    // accelerator both open, the result is the brake.
    for (const TutorialButton* b : {&Brake, &Left, &Right, &Accelerator}) {
        if (waiting(*b)) {
            return b->GameButton.get();
        }
    }
    return nullptr;
}

std::int32_t Tutorial::Game_tutorial() {
    return read("GameTutorial");
}
void Tutorial::Game_tutorial(std::int32_t value) {
    write("GameTutorial", value);
}
std::int32_t Tutorial::tutorial_Cutscene() {
    return read("TutorialCutscene");
}
void Tutorial::tutorial_Cutscene(std::int32_t value) {
    write("TutorialCutscene", value);
}
std::int32_t Tutorial::tutorial_Completed() {
    return read("TutorialCompleted");
}
void Tutorial::tutorial_Completed(std::int32_t value) {
    write("TutorialCompleted", value);
}

} // namespace game
