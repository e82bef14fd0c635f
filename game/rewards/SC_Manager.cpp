/*
 * Counts rate-us triggers and runs the popup they lead to. RateUsPanelEvent keeps its count in the
 * preferences, so it carries over between runs, and opens the popup when the count is full. Both
 * buttons go through closePopup, which records the answer and leaves the final hiding to the
 * reopenButtons routine.
 */
#include "game/rewards/SC_Manager.h"

#include "engine/core/ClassState.h"
#include "engine/core/KeepFirst.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ToggleAnimation.h"
#include "engine/util/Log.h"
#include "game/menu/MMController.h"
#include "game/rewards/RateUsPrefs.h"

namespace game {

namespace {
constexpr std::int32_t kTriggersPerPopup = 3;

// The comma expression registers the reset during static initialisation; the bool exists only to
// give that call a place to run.
const bool kRegistered = (engine::ClassState::registerReset(&SC_Manager::resetClassState), true);

void setInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) {
        button->interactable = on;
    }
}
} // namespace

void SC_Manager::resetClassState() {
    SC_Instance = nullptr;
}

void SC_Manager::Awake() {
    engine::keepFirst(SC_Instance, *this);
}

void SC_Manager::RateUsPanelEvent() {
    engine::Preferences& prefs = engine::Preferences::current();
    const std::int32_t count = prefs.getInt("PlayedLevelsCount", 0);
    // The first three triggers store 1, 2 and 3; the fourth finds 3, sets the count back to 0 and
    // goes on to the popup.
    if (count < kTriggersPerPopup) {
        prefs.setInt("PlayedLevelsCount", count + 1);
        return;
    }
    prefs.setInt("PlayedLevelsCount", 0);
    // An answered popup stays away for good; the count still cycles.
    if (!RateUsPrefs::isShowRateUs()) {
        engine::Log::info("RateUs: already answered");
        return;
    }
    if (engine::Entity* root = RPU_Root.get()) {
        root->setActive(true);
        if (auto* pop = RPU_Panel ? RPU_Panel->getComponent<engine::ToggleAnimation>() : nullptr) {
            pop->open();
        }
    }
}

void SC_Manager::closePopup() {
    // Both buttons stay locked while the panel closes, so a second press cannot start another
    // close; reopenButtons unlocks them.
    setInteractable(RPU_NotNowButton, false);
    setInteractable(RPU_RateButton, false);
    if (auto* pop = RPU_Panel ? RPU_Panel->getComponent<engine::ToggleAnimation>() : nullptr) {
        pop->close();
    }
    // Declining counts as an answer too, so either button stops later popups.
    RateUsPrefs::answered();
    startRoutine(reopenButtons());
}

engine::Routine SC_Manager::reopenButtons() {
    // Real time, so a popup over a paused world still closes.
    co_await engine::WaitForSecondsRealtime(1.0f);
    engine::setActive(RPU_Root, false);
    setInteractable(RPU_NotNowButton, true);
    setInteractable(RPU_RateButton, true);
}

void SC_Manager::RPU_NotNow() {
    closePopup();
}

void SC_Manager::RPU_RateUS() {
    closePopup();
    Rate();
}

void SC_Manager::Rate() {
    MMController::RateFromAnyScene();
}

} // namespace game
