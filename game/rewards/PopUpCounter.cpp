/*
 * Recounts the open levels each time its object is enabled, then passes one trigger to the rate-us
 * manager, but only when the stored count equals kLevelsToAsk.
 */
#include "game/rewards/PopUpCounter.h"

#include "engine/util/Log.h"
#include "game/rewards/RateUsPrefs.h"
#include "game/rewards/SC_Manager.h"

namespace game {

void PopUpCounter::OnEnable() {
    RateUsPrefs::recordLevelsUnlocked();
    CheckCounterSetting();
}

void PopUpCounter::CheckCounterSetting() {
    if (RateUsPrefs::levelsUnlocked() != RateUsPrefs::kLevelsToAsk) {
        return;
    }
    if (SC_Manager* manager = SC_Manager::SC_Instance.get()) {
        manager->RateUsPanelEvent();
    } else {
        engine::Log::info("PopUpCounter: no rate-us manager");
    }
}

} // namespace game
