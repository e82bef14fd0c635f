#include "game/autopilot/RewardsPilot.h"

#include "engine/core/Entity.h"
#include "engine/util/Log.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/rewards/TreasureManager.h"

namespace game {

bool RewardsPilot::takeChestPopup(std::int64_t finger) {
    const TreasureManager* m = TreasureManager::instance.get();
    if (!m) {
        return false;
    }
    for (const auto& popup : {m->AllSlotsOccupiedPanel, m->TreasureRewardedPanel}) {
        if (ScreenTouch::shown(popup) &&
            ScreenTouch::tap(ScreenTouch::buttonNamed(popup.get(), "Ok"), finger)) {
            engine::Log::info("Autopilot: took the chest popup " + popup->name());
            return true;
        }
    }
    return false;
}

} // namespace game
