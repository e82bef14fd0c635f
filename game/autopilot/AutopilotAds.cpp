/*
 * Picks at most one button per call for the caller to tap: the close button of a house ad that is
 * up, or else a video offer on an end screen. Both paths restart one settle timer, which keeps
 * `busy` true after the ad is gone until it runs out. Flags change when a button is handed out,
 * not when a tap lands.
 */
#include "game/autopilot/AutopilotAds.h"

#include "engine/ads/AdsSdk.h"
#include "engine/ads/HouseAdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "game/level/UIController.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 1.0f;

bool shown(const engine::Entity* o) {
    return o && o->activeInHierarchy();
}

const engine::Button* interactable(const engine::Entity* o) {
    const engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
    return b && b->interactable && shown(o) ? b : nullptr;
}

} // namespace

const engine::Button* AutopilotAds::next(UIController* hud, float unscaledDelta, bool& busy) {
    settle_ -= unscaledDelta;
    const auto* network = engine::Engine::current().module<engine::HouseAdNetwork>();
    // The overlay is up only while the network shows an ad: the scene is searched for it then alone.
    const engine::Entity* screen =
        network && network->showing() ? found(screen_, engine::HouseAdOverlay::kScreenName) : nullptr;
    if (shown(screen)) {
        busy = true;
        const bool video = network->showing()->first == engine::AdFormat::Rewarded;
        const engine::Button* close = interactable(found(close_, engine::HouseAdOverlay::kCloseButtonName));
        // One close button is handed out per overlay: the flag clears only on a call that finds
        // the overlay gone.
        if (closeTapped_ || !close || (video && !network->showingPaid())) {
            return nullptr;
        }
        closeTapped_ = true;
        settle_ = kSettleSeconds;
        return close;
    }
    closeTapped_ = false;
    // With 0.25 s frames and no ad up, a tap's 1.0 reads 0.75, 0.5 and 0.25 on the next calls, all
    // busy, then 0 on the fourth, which is free.
    busy = settle_ > 0.0f;
    if (busy || !acceptVideos || !hud) {
        return nullptr;
    }
    const engine::Button* b = offer(*hud);
    if (b) {
        busy = true;
        settle_ = kSettleSeconds;
    }
    return b;
}

const engine::Entity* AutopilotAds::found(engine::Ref<engine::Entity>& memo, std::string_view name) {
    const engine::Entity* o = memo.get();
    // A miss is not remembered, so the search runs again on each call until the object exists.
    if (!o || o->destroyPending() || o->name() != name) {
        memo = engine::Entity::find(name);
        o = memo.get();
    }
    return o;
}

const engine::Button* AutopilotAds::offer(UIController& hud) {
    if (offeredOn_.get() != &hud) {
        offeredOn_ = &hud;
        reviveTaken_ = false;
        doubleTaken_ = false;
    }
    // The flag is set only once the button can be tapped, so an offer still hidden or disabled is
    // tried again on a later call.
    if (!reviveTaken_ && hud.First && shown(hud.LevelFailedP.get())) {
        if (const engine::Button* revive = interactable(hud.revivebtn ? &hud.revivebtn->entity() : nullptr)) {
            reviveTaken_ = true;
            return revive;
        }
    }
    if (!doubleTaken_ && shown(hud.LevelCompleteP.get())) {
        for (const auto& o : hud._lvlCompleteBtns) {
            if (const engine::Button* give = o && o->name() == "Give2x" ? interactable(o.get()) : nullptr) {
                doubleTaken_ = true;
                return give;
            }
        }
    }
    return nullptr;
}

} // namespace game
