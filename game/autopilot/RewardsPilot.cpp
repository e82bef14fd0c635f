/*
 * Drives the reward screens of the menu one step per call, by tapping buttons rather than calling
 * the game's own claim or open methods. inMenu clears a chest popup first and only then turns to
 * the chests, while claimGift runs the daily gift separately. The bool they return tells the
 * caller whether the rewards used this step, so each call reads the screens afresh instead of
 * following a stored script. The state kept between calls is the two done flags and a count of
 * inMenu calls since the last chest tap.
 */
#include "game/autopilot/RewardsPilot.h"

#include "engine/core/Entity.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/DailyRewared.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"

namespace game {

namespace {

// Frames between two taps on the chest: a reveal step answers within them.
constexpr int kChestTapFrames = 40;

bool tapButton(const engine::Entity* under, const char* name, std::int64_t finger) {
    return ScreenTouch::tap(ScreenTouch::buttonNamed(under, name), finger);
}

} // namespace

bool RewardsPilot::takeChestPopup(std::int64_t finger) {
    const TreasureManager* m = TreasureManager::instance.get();
    if (!m) {
        return false;
    }
    // At most one popup goes per call: if both show, the full-slots notice is tapped first and the
    // other waits for a later call.
    for (const auto& popup : {m->AllSlotsOccupiedPanel, m->TreasureRewardedPanel}) {
        if (ScreenTouch::shown(popup) && tapButton(popup.get(), "Ok", finger)) {
            engine::Log::info("Autopilot: took the chest popup " + popup->name());
            return true;
        }
    }
    return false;
}

bool RewardsPilot::inMenu(M_MenuController& menu) {
    // Counts calls, not time, so the tap spacing in chests() holds in frames only if inMenu runs
    // once a frame.
    ++sinceChestTap_;
    return takeChestPopup(finger_) || chests(menu);
}

bool RewardsPilot::claimGift(M_MenuController& menu) {
    const engine::Entity* panel = menu._dailyRewaredPanel.get();
    const DailyRewared* daily = panel ? panel->getComponent<DailyRewared>() : nullptr;
    // newVisit() leaves giftDone_ alone, so a later visit does not open the gift panel again.
    if (!daily || giftDone_) {
        return false;
    }
    if (!ScreenTouch::shown(panel)) {
        return menu.currentScreen() == M_MenuController::SelectScreen::menuScreen &&
               tapButton(menu._MenuPanel.get(), "DailyBtn", finger_);
    }
    const engine::Button* claim = ScreenTouch::buttonNamed(panel, "Claimbtn");
    if (daily->rewaredReady() && claim && claim->interactable) {
        if (ScreenTouch::tap(claim, finger_)) {
            engine::Log::info("Autopilot: claimed daily gift " + std::to_string(daily->rewaredNo()));
        }
        // True even when the tap did not land, so the next call tries again.
        return true;
    }
    // Nothing (more) to claim today.
    giftDone_ = true;
    tapButton(panel, "Close", finger_);
    return true;
}

bool RewardsPilot::chestWork() const {
    const TreasureManager* m = TreasureManager::instance.get();
    if (!m || chestsDone_) {
        return false;
    }
    if (m->readyToClaim()) {
        return true;
    }
    // A running chest decides alone, whatever the other slots hold: 600 seconds left is work, 601
    // is not.
    if (m->inProgress()) {
        return m->remaining().totalSeconds() <= kWaitForChestSeconds;
    }
    for (const std::int32_t kind : m->slotKinds()) {
        if (kind != 0) {
            return true;
        }
    }
    return false;
}

bool RewardsPilot::chests(M_MenuController& menu) {
    TreasureManager* m = TreasureManager::instance.get();
    if (!m) {
        return false;
    }
    const TreasureReveal* reveal = m->reveal.get();
    if (reveal && reveal->revealing()) {
        // The stage: a finger on the chest whenever it asks for one.
        const bool asks = ScreenTouch::shown(reveal->TAPTxt) || reveal->ShowingCardsDirect();
        const engine::Entity* cam = m->TreasureCamera.get();
        const engine::Entity* chest = reveal->Chest ? reveal->Chest->findChild("tool box") : nullptr;
        engine::ScriptedInput* script = ScreenTouch::script();
        // A tap resets the count to 0 and inMenu adds one per call, so the next tap comes 40 calls
        // later at the earliest.
        if (asks && sinceChestTap_ >= kChestTapFrames && cam && chest && script) {
            const engine::Vector3 at =
                cam->getComponent<engine::Camera>()->worldToScreenPoint(chest->transform().position());
            script->tap({at.x, at.y}, finger_);
            sinceChestTap_ = 0;
        }
        return true;
    }
    const engine::Entity* panel = m->TreasurePanel.get();
    if (!ScreenTouch::shown(panel)) {
        if (chestWork() && menu.currentScreen() == M_MenuController::SelectScreen::menuScreen) {
            return tapButton(menu._MenuPanel.get(), "ChestBtn", finger_);
        }
        return false;
    }
    if (m->readyToClaim()) {
        if (tapButton(panel, "RevealButton", finger_)) {
            engine::Log::info("Autopilot: opened the chest");
        }
        return true;
    }
    if (m->mainSlotKind() == 0 && !chestsDone_) {
        const auto kinds = m->slotKinds();
        // The lowest filled slot wins: with kinds starting 0, 2 the loop passes slot 0 and taps
        // "Slot1".
        for (int i = 0; i < TreasureManager::kSlots; ++i) {
            if (kinds[static_cast<std::size_t>(i)] != 0) {
                engine::Log::info("Autopilot: started opening the chest of slot " + std::to_string(i));
                tapButton(panel, ("Slot" + std::to_string(i)).c_str(), finger_);
                return true;
            }
        }
    }
    if (m->inProgress() && m->remaining().totalSeconds() <= kWaitForChestSeconds && !chestsDone_) {
        return true;
    }
    // Set before closing so that chestWork() reports nothing and the panel is not reopened until
    // newVisit().
    chestsDone_ = true;
    tapButton(panel, "CloseBtn", finger_);
    return true;
}

} // namespace game
