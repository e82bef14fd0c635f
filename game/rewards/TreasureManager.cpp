/*
 * Takes a chest from its award to its opening: it waits in one of three slots, moves to the main
 * slot to count down, becomes ready and goes to TreasureReveal, which calls back when the cards
 * are done. Preferences hold the lasting state, and slotsData_ and treasureData_ mirror the three
 * slots, so both sides must change together. Awake loads the mirror; Start draws it and resumes a
 * stored timer. The timer is the pair now_ and rewardTime_, whose difference is the time left.
 * inProgress_ means counting, readyToClaim_ means ready, and neither is set when idle.
 */
#include "game/rewards/TreasureManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/KeepFirst.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/util/Clock.h"
#include "engine/util/ClockText.h"
#include "engine/util/Log.h"
#include "game/level/FlowManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/DailyRewardCoins.h"
#include "game/rewards/TreasureContent.h"
#include "game/rewards/TreasureReveal.h"
#include "game/rewards/TreasureTutorial.h"
#include "game/vehicle/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The comma expression registers the reset during static initialisation and then yields true; the
// constant exists to run that call.
const bool kRegistered = (engine::ClassState::registerReset(&TreasureManager::resetClassState), true);
constexpr float kToastSeconds = 4.0f;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

// When all four conditions hold, moveToMainSlot uses kFirstChestSeconds in place of the chest's
// own time and schedules no reminder.
bool firstChestRule(int slot, int kind) {
    return slot == 0 && kind == 1 && GameManagerScript::_currLevelSelected == 1 &&
           !FlowManager::isTutorialLevel;
}

// A stored date that does not read back counts as no date at all.
std::optional<engine::DateTime> storedTime(const char* key) {
    const std::string text = prefs().getString(key, "");
    if (text.empty()) {
        return std::nullopt;
    }
    auto parsed = engine::DateTime::parseRoundTrip(text);
    if (!parsed) {
        engine::Log::error(std::string(key) + ": unreadable time '" + text + "', counted as missing");
    }
    return parsed;
}

} // namespace

// These statics outlive any single manager, so they are put back to their declared starting values
// by hand.
void TreasureManager::resetClassState() {
    instance = nullptr;
    click = true;
    treasureAssigned = false;
}

std::string TreasureManager::slotKey(int n) {
    return "Slot" + std::to_string(n);
}

std::string TreasureManager::slotTreasureKey(int n) {
    return "Slot" + std::to_string(n) + "Treasure";
}

const TreasureContent& TreasureManager::chests() const {
    return content ? *content : TreasureContent::shared();
}

// Gives null for kind 0 or an unknown kind, which the callers take as nothing to show, give or
// open.
const TreasureChest* TreasureManager::kindOf(int kind) const {
    return chests().chest(kind);
}

void TreasureManager::Awake() {
    MainTreasureInstantiated_ = false;
    if (!engine::keepFirst(instance, *this)) {
        // A later copy takes its own stage with it. Returning here also keeps it from replacing
        // the toast handler set by the first manager.
        engine::destroy(stage.get());
        return;
    }
    engine::keepAcrossScenes(stage.get());
    engine::Notifications::current().setToast(
        [toast = ReminderToast, text = ReminderToastText](const engine::Reminder& r) {
            if (engine::Text* t = text.get()) {
                t->setText(r.title);
            }
            if (engine::Entity* shown = toast.get()) {
                shown->setActive(true);
            }
        });
    for (int i = 0; i < kSlots; ++i) {
        // A slot that was never written reads as 0, which means empty.
        slotsData_[static_cast<std::size_t>(i)] = prefs().getInt(slotKey(i), 0);
        treasureData_[static_cast<std::size_t>(i)] = prefs().getInt(slotTreasureKey(i), 0);
    }
    notifyMarkers();
}

void TreasureManager::Start() {
    treasureAssigned = false;
    for (int i = 0; i < kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const int kind = prefs().getInt(slotTreasureKey(i), 0);
        if (kind >= 1 && kind <= 3) {
            treasureData_[s] = kind;
        }
        // Drawing an empty slot also stores kind 0 for it, so a kind left over from an earlier
        // chest is cleared here.
        ChangeImages(i, treasureData_[s], slotsData_[s] == 1);
    }
    restoreOpening();
}

void TreasureManager::OnDestroy() {
    // A later copy is destroyed too, and it must not clear the reference to the manager that was
    // kept.
    if (instance.get() == this) {
        instance = nullptr;
    }
}

// MainSlotTreasure can hold a kind while the main slot is empty, so the MainSlot flag decides and
// the kind is read after it.
int TreasureManager::mainSlotKind() const {
    return prefs().getInt("MainSlot", 0) == 1 ? prefs().getInt("MainSlotTreasure", 0) : 0;
}

// Gives zero when idle, when ready and when the end has passed, so callers do not have to handle a
// negative time.
engine::TimeSpan TreasureManager::remaining() const {
    if (!inProgress_ && !readyToClaim_) {
        return {};
    }
    const engine::TimeSpan left = rewardTime_ - now_;
    return left.ticks() > 0 && !readyToClaim_ ? left : engine::TimeSpan();
}

void TreasureManager::ChangeImages(int slot, int kind, bool occupied) {
    const auto s = static_cast<std::size_t>(slot);
    engine::Button* button = TreasureButtons[s].get();
    engine::Text* label = TreasureTimeTxt[s].get();
    // The old model goes before a new one is made, so a slot holds one at most. A model that
    // should live on must be taken out of chestsSprites_ before this call.
    if (engine::Entity* old = chestsSprites_[s].get()) {
        engine::destroy(old);
        chestsSprites_[s] = nullptr;
    }
    const TreasureChest* chest = occupied ? kindOf(kind) : nullptr;
    if (chest) {
        if (button) {
            button->interactable = true;
        }
        const engine::TimeSpan shown = kind == 1 && GameManagerScript::_currLevelSelected == 1
                                           ? engine::TimeSpan::fromSeconds(3.0)
                                           : chest->OpeningTime;
        if (label) {
            label->setText(engine::clockText(shown));
        }
        if (engine::Entity* parent = ChestParent[s].get(); parent && chestTemplate) {
            chestsSprites_[s] = &chestTemplate(*parent, kind);
        }
        return;
    }
    if (button) {
        button->interactable = false;
    }
    if (label) {
        label->setText("EMPTY");
    }
    // Clears the kind in preferences and in the mirror. The filled flag is not touched here;
    // moveToMainSlot clears it before calling.
    prefs().setInt(slotTreasureKey(slot), 0);
    treasureData_[s] = 0;
}

void TreasureManager::assignTreasure() {
    // The flag allows one chest until Start or a reset clears it. A second call still lights the
    // marker and lets taps through again.
    if (!treasureAssigned) {
        treasure = GameManagerScript::_currLevelSelected == 1 ? 1 : 3;
        // Without the chest kinds there is nothing to give; no slot is marked full for nothing.
        for (int i = 0; i < kSlots && kindOf(treasure); ++i) {
            const int value = prefs().getInt(slotKey(i), 0);
            if (value == 1) {
                engine::Log::info("Slot " + std::to_string(i) + "is Filled");
                continue;
            }
            if (value != 0) {
                break;
            }
            // With slot flags 1, 0, 0 the loop skips slot 0, fills slot 1 and breaks, so one call
            // fills one slot.
            const auto s = static_cast<std::size_t>(i);
            prefs().setInt(slotKey(i), 1);
            prefs().setInt(slotTreasureKey(i), treasure);
            slotsData_[s] = 1;
            treasureData_[s] = treasure;
            ChangeImages(i, treasure, true);
            break;
        }
    }
    if (UIController* hud = UIController::_instance.get()) {
        engine::setActive(hud->NotifyImage, true);
    }
    treasureAssigned = true;
    click = true;
}

void TreasureManager::assignTreasure(int kind) {
    const int i = ReturnEmptySlot();
    // Both refusals come before the first write, so a chest that cannot be placed leaves
    // preferences and mirror as they were.
    if (i < 0 || !kindOf(kind)) {
        engine::Log::info("No free slot for a chest of kind " + std::to_string(kind));
        return;
    }
    const auto s = static_cast<std::size_t>(i);
    prefs().setInt(slotKey(i), 1);
    prefs().setInt(slotTreasureKey(i), kind);
    prefs().setInt("MainSlotTreasure", kind);
    slotsData_[s] = 1;
    treasureData_[s] = kind;
    ChangeImages(i, kind, true);
    treasure = kind;
}

void TreasureManager::ShowTreasureRewardedPanel() {
    static const char* const kTexts[] = {"Common Chest Rewarded", "Rare Chest Rewarded",
                                         "Epic Chest Rewarded"};
    if (treasure >= 1 && treasure <= 3) {
        const auto k = static_cast<std::size_t>(treasure - 1);
        if (engine::Text* t = TreasureRewardedText.get()) {
            t->setText(kTexts[k]);
        }
        // Kind 3 uses element 2 of both lists. The pictures are supplied from outside and may be
        // fewer than the texts, hence the size check.
        if (engine::UiImage* img = TreasureRewardedImg.get(); img && k < TreasureChestSprites.size()) {
            img->sprite = TreasureChestSprites[k];
        }
    }
    engine::setActive(TreasureRewardedPanel, true);
    if (AllSlotsFilled()) {
        // The name ties this delayed call to cancelInvoke in HideAllSlotsOccupiedPanel, so both
        // must use the same string.
        invoke("AllSlotsOccupied", 2.0f, [this] { ShowAllSlotsOccupiedPanel(); });
    }
}

void TreasureManager::HideTreasureRewardedPanel() {
    playTap();
    engine::setActive(TreasureRewardedPanel, false);
}

void TreasureManager::ShowAllSlotsOccupiedPanel() {
    engine::setActive(AllSlotsOccupiedPanel, true);
}

void TreasureManager::HideAllSlotsOccupiedPanel() {
    playTap();
    cancelInvoke("AllSlotsOccupied");
    engine::setActive(AllSlotsOccupiedPanel, false);
}

void TreasureManager::showTreasurePanel() {
    engine::setActive(TreasureCamera, true);
    engine::setActive(TreasurePanel, true);
}

void TreasureManager::hideTreasurePanel() {
    playTap();
    // Shown again later, the counter shows the coins as they are.
    if (DailyRewardCoins* counter = coinsWon.get()) {
        counter->value = 0;
    }
    engine::setActive(TreasurePanel, false);
    engine::setActive(TreasureCamera, false);
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        engine::setActive(menu->_MenuPanel, true);
        if (engine::Camera* garage = menu->_mainCamera.get()) {
            garage->entity().setActive(true);
        }
    }
    // A chest that is still counting or ready keeps MainSlot at 1, and the marker stays lit for
    // it.
    if (UIController* hud = UIController::_instance.get(); hud && prefs().getInt("MainSlot", 0) == 0) {
        engine::setActive(hud->NotifyImage, false);
    }
}

void TreasureManager::moveToMainSlot(int n) {
    playTap();
    if (n < 0 || n >= kSlots || prefs().getInt(slotKey(n), 0) != 1) {
        return;
    }
    engine::Log::info(" main slot value " + std::to_string(prefs().getInt("MainSlot", 0)) +
                      "SLOT IS: " + std::to_string(n));
    if (prefs().getInt("MainSlot", 0) != 0) {
        return;
    }
    const auto s = static_cast<std::size_t>(n);
    const int kind = treasureData_[s] != 0 ? treasureData_[s] : treasure;
    const TreasureChest* chest = kindOf(kind);
    // Every refusal in this method comes before its first write, so a tap that cannot start an
    // opening leaves the slot as it was.
    if (!chest) {
        return;
    }
    const bool firstChest = firstChestRule(n, kind);
    // One reading of the device clock serves both ends: a chest of 3 hours started at 10:00 gets
    // rewardTime_ 13:00 and exactly 3 hours to go. From here on Update moves now_ by frame time.
    now_ = engine::Clock::current().now();
    rewardTime_ = now_.addSeconds(firstChest ? kFirstChestSeconds : chest->OpeningTime.totalSeconds());
    prefs().setInt("MainSlot", 1);
    prefs().setInt("Opening", 1);
    prefs().setInt(slotKey(n), 0);
    slotsData_[s] = 0;
    if (engine::Entity* gb = MainSlotGB.get(); gb && chestsSprites_[s]) {
        MainTreasureChest_ = chestsSprites_[s];
        // The model moves to the main slot instead of being made again. The slot must let go of it
        // here, or ChangeImages below would destroy the chest that is now opening.
        chestsSprites_[s] = nullptr;
        MainTreasureChest_->setParent(gb, false);
        MainTreasureChest_->transform().setLocalPosition({0, 0, 0});
        MainTreasureInstantiated_ = true;
    }
    prefs().setInt("MainSlotTreasure", kind);
    treasure = kind;
    StartTimer();
    showTime(rewardTime_ - now_);
    ChangeImages(n, treasure, false);
    // Kept now: a phone may kill the app at any time from here on.
    storeTimer();
    if (!firstChest) {
        scheduleReminder(*chest);
    }
    if (n == 0) {
        if (TreasureTutorial* t = tutorial.get(); t && !TreasureTutorial::isTutorial()) {
            t->showPartTwo();
        }
    }
}

// Switches the flags and shows the clock in place of the reveal button. It sets no times: both
// callers fill now_ and rewardTime_ first.
void TreasureManager::StartTimer() {
    readyToClaim_ = false;
    inProgress_ = true;
    engine::setActive(RevealButton, false);
    if (engine::Entity* time = TimeUI ? TimeUI->entity().parent() : nullptr) {
        time->setActive(true);
    }
}

// Checks about once a second in unscaled time, so a changed time scale does not slow it. The
// handler set in Awake shows the toast; a non-empty result here arranges for it to be hidden again
// after kToastSeconds.
void TreasureManager::deliverReminders() {
    sinceReminderCheck_ += engine::Engine::current().time().unscaledDeltaTime();
    if (sinceReminderCheck_ < 1.0f) {
        return;
    }
    sinceReminderCheck_ = 0.0f;
    if (!engine::Notifications::current().deliverDue(engine::Clock::current().now()).empty()) {
        invoke("HideReminderToast", kToastSeconds, [this] { engine::setActive(ReminderToast, false); });
    }
}

void TreasureManager::Update() {
    // Runs before the inProgress_ test, so a reminder can still be delivered once the chest is
    // ready or when nothing is opening.
    deliverReminders();
    if (!inProgress_) {
        return;
    }
    // Real frame time, not the device clock: a clock changed during the run neither ends nor holds it.
    now_ = now_.addSeconds(engine::Engine::current().time().unscaledDeltaTime());
    if (readyToClaim_) {
        return;
    }
    const engine::TimeSpan left = rewardTime_ - now_;
    if (left.ticks() <= 0) {
        becomeReady();
        return;
    }
    showTime(left);
}

void TreasureManager::showTime(engine::TimeSpan left) {
    // Whole seconds still to go, so the label reaches 00:00:00 as the chest becomes ready.
    const engine::TimeSpan shown = engine::TimeSpan::fromSeconds(std::ceil(left.totalSeconds() - 1e-6));
    if (engine::Text* t = TimeUI.get()) {
        t->setText(engine::clockText(shown));
    }
    if (TreasureTutorial* t = tutorial.get(); t && !TreasureTutorial::isTutorial()) {
        if (engine::Text* r = t->RemainingText.get()) {
            r->setText(engine::clockText(shown));
        }
    }
}

// Reached from Update when the time runs out and from restoreOpening when it ran out while the
// game was closed. Clearing inProgress_ stops now_ and keeps Update from coming here again on the
// next frame.
void TreasureManager::becomeReady() {
    if (TreasureTutorial* t = tutorial.get(); t && !TreasureTutorial::isTutorial()) {
        t->showPartThree();
    }
    readyToClaim_ = true;
    inProgress_ = false;
    notifyMarkers();
    if (prefs().getInt("MainSlot", 0) != 1) {
        return;
    }
    // treasure also holds the kind last awarded, which may have changed during the countdown. The
    // main slot's kind is read back because the reveal is started with this field.
    treasure = prefs().getInt("MainSlotTreasure", 0);
    if (engine::Entity* chest = MainTreasureChest_.get()) {
        // The scale is set to 1 first so the pulse starts from a known size. It loops without end
        // until OnMainTreasureButton kills it.
        chest->transform().setLocalScale({1, 1, 1});
        pulse_ = engine::tweens::scale(chest->transform(), 1.2f, 0.6f)
                     .ease(engine::Ease::InExpo)
                     .loops(-1, engine::LoopType::Yoyo)
                     .unscaled();
    }
    if (engine::Entity* time = TimeUI ? TimeUI->entity().parent() : nullptr) {
        time->setActive(false);
    }
    engine::setActive(RevealButton, true);
}

// Resumes an opening when Opening and MainSlot are both 1 and the kind is known. Once a reveal has
// begun MainSlot is 0, so the same chest is not brought back for a second opening.
void TreasureManager::restoreOpening() {
    const int kind = prefs().getInt("MainSlotTreasure", 0);
    const TreasureChest* chest = kindOf(kind);
    if (prefs().getInt("Opening", 0) != 1 || prefs().getInt("MainSlot", 0) != 1 || !chest) {
        return;
    }
    if (!MainTreasureInstantiated_ && MainSlotGB && chestTemplate) {
        MainTreasureChest_ = &chestTemplate(*MainSlotGB, kind);
        MainTreasureInstantiated_ = true;
    }
    treasure = kind;
    const engine::DateTime device = engine::Clock::current().now();
    const engine::TimeSpan whole = chest->OpeningTime;
    const auto saved = storedTime(LastRewardTime);
    engine::TimeSpan left = whole;
    // A chest of 3 hours saved at 10:00 with its end at 12:00 has 2 hours left; started again at
    // 10:30 it has 1 hour 30 minutes. If the device now says 09:00, the 2 hours stay. Without a
    // saved time the whole opening starts over, and without a saved end the whole opening is
    // counted from the save.
    if (saved) {
        engine::Log::info("Showing Previous Time: " + saved->roundTripText());
        const auto end = storedTime(RewardTimeKey);
        // Left at the last save, never more than a whole opening.
        left = std::clamp(end ? *end - *saved : whole, engine::TimeSpan(), whole);
        // A clock set back since then gives no time back: it counts as no time passed.
        const engine::TimeSpan passed = std::max(device - *saved, engine::TimeSpan());
        engine::Log::info("Showing Difference Time: " + std::to_string(passed.totalSeconds()));
        left = engine::TimeSpan::fromTicks(std::max<std::int64_t>(left.ticks() - passed.ticks(), 0));
    }
    // Both times are rebuilt on the present device clock. The stored dates are not reused, as only
    // their difference mattered.
    now_ = device;
    rewardTime_ = device.addSeconds(left.totalSeconds());
    StartTimer();
    if (left.ticks() <= 0) {
        engine::Log::info("Time to Open Treasure Chest");
        becomeReady();
    } else {
        engine::Log::info("Final Reward Time: " + rewardTime_.roundTripText());
        showTime(left);
    }
}

// The two texts are written together because restoreOpening works from their difference. A ready
// chest is stored as well: its now_ has reached rewardTime_, so it comes back with nothing left to
// wait.
void TreasureManager::storeTimer() const {
    if (prefs().getInt("Opening", 0) != 1 || (!inProgress_ && !readyToClaim_)) {
        return;
    }
    prefs().setString(LastRewardTime, now_.roundTripText());
    prefs().setString(RewardTimeKey, rewardTime_.roundTripText());
}

void TreasureManager::OnApplicationPause(bool paused) {
    if (paused) {
        storeTimer();
        // The chest has already left the main slot at this point and a restart would not bring it
        // back, so its cards are paid out now.
        if (TreasureReveal* r = reveal.get(); r && r->revealing()) {
            r->creditRemaining();
        }
        return;
    }
    // Back from the background: the device clock again, but one set back gives no time back.
    const engine::DateTime device = engine::Clock::current().now();
    // Moves the end by the same step as the clock. With now_ 12:00, the end at 13:00 and the
    // device at 11:30, the end becomes 12:30 and one hour is still left. A clock further on leaves
    // the end alone, so time spent away counts and the next Update may find the chest ready.
    if (device < now_) {
        rewardTime_ = rewardTime_.addSeconds((device - now_).totalSeconds());
    }
    now_ = device;
}

void TreasureManager::OnApplicationQuit() {
    storeTimer();
    if (TreasureReveal* r = reveal.get(); r && r->revealing()) {
        r->creditRemaining();
    }
}

void TreasureManager::OnMainTreasureButton() {
    playTap();
    if (!readyToClaim_) {
        return;
    }
    // The endless pulse works on the chest's transform, so it is stopped before the chest is
    // destroyed in animateToTreasurePanel.
    pulse_.kill();
    click = true;
    if (TreasureTutorial* t = tutorial.get(); t && !TreasureTutorial::isTutorial()) {
        t->showPartFour();
    }
    engine::setActive(TreasurePanel, false);
    // The chest leaves the main slot now; its cards are drawn and shown on the stage.
    if (prefs().getInt("MainSlot", 0) == 1) {
        prefs().setInt("MainSlot", 0);
    }
    // With both flags off, storeTimer writes nothing more for this chest, and Update leaves the
    // clock alone while the cards are shown.
    readyToClaim_ = false;
    if (TreasureReveal* r = reveal.get()) {
        r->begin(treasure);
    } else {
        animateToTreasurePanel();
    }
}

void TreasureManager::animateToTreasurePanel() {
    engine::setActive(TreasurePanel, true);
    if (DailyRewardCoins* counter = coinsWon.get(); counter && reveal && reveal->chestCoins() > 0) {
        // The amount is set before the counter is switched off and on, so it is already in place
        // when the counter becomes active.
        counter->value = reveal->chestCoins();
        counter->entity().setActive(false);
        counter->entity().setActive(true);
    }
    engine::setActive(TreasureCamera, true);
    engine::setActive(RevealButton, false);
    if (engine::Entity* time = TimeUI ? TimeUI->entity().parent() : nullptr) {
        time->setActive(true);
    }
    if (engine::Text* t = TimeUI.get()) {
        t->setText("EMPTY");
    }
    if (engine::Entity* chest = MainTreasureChest_.get()) {
        engine::destroy(chest);
    }
    MainTreasureChest_ = nullptr;
    inProgress_ = false;
    readyToClaim_ = false;
    // These keys describe one opening and are cleared together. MainSlot at 0 is what lets
    // moveToMainSlot accept the next chest.
    prefs().setInt("MainSlotTreasure", 0);
    prefs().setInt("MainSlot", 0);
    prefs().setInt("Opening", 0);
    prefs().setString(LastRewardTime, "");
    prefs().setString(RewardTimeKey, "");
    if (FlowManager::Level1() == 1) {
        if (GameManagerScript* gm = GameManagerScript::Instance()) {
            gm->MovetoNextLevel();
        }
    }
    notifyMarkers();
}

bool TreasureManager::AllSlotsFilled() const {
    return std::all_of(slotsData_.begin(), slotsData_.end(), [](std::int32_t v) { return v == 1; });
}

// Goes by the filled flags in the mirror, not by the kinds, and takes the lowest free slot: flags
// 1, 0, 1 give 1.
int TreasureManager::ReturnEmptySlot() const {
    for (int i = 0; i < kSlots; ++i) {
        if (slotsData_[static_cast<std::size_t>(i)] == 0) {
            return i;
        }
    }
    return -1;
}

void TreasureManager::notifyMarkers() const {
    if (M_MenuController* menu = M_MenuController::_instance.get()) {
        engine::setActive(menu->NotifyUI, readyToClaim_);
    }
}

void TreasureManager::playTap() const {
    if (SoundManager* sm = SoundManager::_instance.get()) {
        sm->PlayButtonTapSound();
    }
}

void TreasureManager::scheduleReminder(const TreasureChest& chest) const {
    engine::Reminder r;
    r.channel = kReminderChannel;
    r.title = chest.Title;
    r.body = chest.Description;
    r.largeIcon = chest.NotifyLargeImageID;
    // When the chest is ready, not after the seconds part of its opening time alone.
    r.at = rewardTime_;
    engine::Notifications::current().cancel(kReminderChannel);
    engine::Notifications::current().schedule(r);
}

} // namespace game
