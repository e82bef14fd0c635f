/*
 * Changes the time scale when the player's car enters the trigger and starts a routine, which
 * waits and then calls TurnOffTutorial to set it again and clear the UI flag. The stored "Shown"
 * value gates entry.
 */
#include "game/rewards/TutorialPoint.h"

#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/util/Log.h"
#include "game/hazards/CarContact.h"
#include "game/level/UIController.h"
#include "game/vehicle/Catapult.h"

#include <string>

namespace game {

namespace {
constexpr int kShown = 2;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}
} // namespace

void TutorialPoint::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::player(other)) {
        return;
    }
    const int shown = prefs().getInt("Shown", 0);
    engine::Log::info("prefffxx" + std::to_string(shown));
    if (shown == kShown) {
        return;
    }
    engine::Log::info("start rotate tutorial");
    Catapult::lerpTime(1.0f, 0.1f);
    // Stored before the routine starts, so a second entry during the wait already finds the value
    // and returns early.
    prefs().setInt("Shown", kShown);
    startRoutine(endSoon());
}

engine::Routine TutorialPoint::endSoon() {
    co_await engine::WaitForSeconds(1.0f);
    TurnOffTutorial();
}

void TutorialPoint::TurnOffTutorial() {
    engine::Log::info("TurnOffTutorial");
    Catapult::lerpTime(0.5f, 1.0f);
    UIController::showRotateTutorial = false;
    prefs().setInt("Shown", kShown);
}

} // namespace game
