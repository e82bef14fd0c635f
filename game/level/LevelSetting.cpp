/*
 * Runs the mode and level selection screen. Entering a mode reads its completion records, derives
 * from them which buttons are open, preselects a level and shows the row. A tap is checked against
 * the same records before the choice is written to the level controller and the track spawner and
 * the menu is told to play. A rewarded video is a second way in that skips the record check. Level
 * numbers count from 1 while buttons and records are indexed from 0, and a button's object name is
 * its level number.
 */
#include "game/level/LevelSetting.h"

#include "engine/core/ClassState.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/RewardHandler.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace game {

namespace {
// These values also index the name table in enterMode, so the two must change together.
constexpr std::int32_t kArcade = 1;
constexpr std::int32_t kRacing = 2;
constexpr std::int32_t kChallenge = 3;
// A flash lights the shine this much and swells the button this much.
constexpr float kShineAlpha = 0.7f;
constexpr float kShineScale = 1.1f;
// Six random buttons flash per round, 0.05 s apart, then the row rests a second.
constexpr int kFlashesPerRound = 6;
constexpr float kFlashGap = 0.05f;
constexpr float kRoundRest = 1.0f;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

// Reduces a mode's record list to plain flags, so the lock logic need not know which mode's record
// type it came from.
template <class Records>
std::vector<bool> completedOf(const Records& records) {
    std::vector<bool> done;
    done.reserve(records.size());
    for (const auto& r : records) {
        done.push_back(r.completed);
    }
    return done;
}

// Counts completed levels rather than looking for the furthest one: three completed give 4,
// wherever they lie in the list. With every level completed the cap keeps the result on the last
// level.
std::int32_t openLevels(const std::vector<bool>& completed) {
    const auto n = static_cast<std::int32_t>(std::count(completed.begin(), completed.end(), true));
    return std::min(1 + n, LevelSetting::kLevelsPerMode);
}

void letsPlay() {
    if (auto* menu = M_MenuController::_instance.get()) {
        menu->LetsPlayBtn();
    }
}
} // namespace

std::optional<std::int32_t> LevelSetting::levelNumberOf(const engine::Entity* button) {
    if (!button) {
        return std::nullopt;
    }
    const std::string& name = button->name();
    std::int32_t level = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name has to be a number: "12" gives 12, while "12a" and an empty name give
    // nothing. The range is not checked here, so "0" or "-3" gets through and callers must test
    // it.
    if (name.empty() || ec != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return level;
}

void LevelSetting::Awake() {
    _instance = this;
}

void LevelSetting::Start() {
    CurrentSelectedLevel = 1;
    _unlockLevels = openLevels(completedRecords(kArcade));
    // Every mode is open from the first visit on; the keys stay so the mode locks keep working.
    prefs().setInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 1);
    prefs().setInt(M_StaticPrefStrings::RaceMode_Unlocked, 1);
    // Reads back the keys written just above, so both lock images go off.
    engine::setActive(challengeMode_lockImg,
                      prefs().getInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 0) == 0);
    engine::setActive(RacingMode_lockImg, prefs().getInt(M_StaticPrefStrings::RaceMode_Unlocked, 0) == 0);
    // The flag is class-wide and outlives this screen, so a try-once from an earlier visit is
    // dropped here.
    TryOnceForLevel = false;
}

void LevelSetting::ArcadeMode() {
    enterMode(kArcade);
}

void LevelSetting::RacingMode() {
    enterMode(kRacing);
}

void LevelSetting::ChallengeMode() {
    enterMode(kChallenge);
}

// Takes 1 to 3 only, since the mode indexes the name table unchecked. A locked mode shows its
// panel and returns early, leaving ModeNo and the selected level as they were.
void LevelSetting::enterMode(std::int32_t mode) {
    const char* names[] = {"", "ArcadeMode", "RacingMode", "ChallengeMode"};
    engine::Log::info(names[mode]);
    if (mode == kRacing && prefs().getInt(M_StaticPrefStrings::RaceMode_Unlocked, 0) == 0) {
        engine::setActive(_Race_Mode_Panel, true);
        return;
    }
    if (mode == kChallenge && prefs().getInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 0) == 0) {
        engine::setActive(_Challenge_Mode_Panel, true);
        return;
    }
    CurrentSelectedLevel = 1;
    const std::vector<bool> completed = completedRecords(mode);
    _unlockLevels = openLevels(completed);
    showLocks(completed, mode != kArcade);
    // OnSelectLevel picks the record list to check by this number, so it has to match the locks
    // just drawn.
    ModeNo = mode;
    // Preselects the level after the completed ones, so a start without a tap has a valid level.
    CurrentLevelSelected(_unlockLevels);
    highlight(_unlockLevels);
    engine::setActive(LvlScreenPanel, true);
    engine::setActive(ModePanel, false);
    if (mode == kArcade) {
        // A second entry without leaving the row would otherwise run two shine loops over each other.
        stopRoutine(shine_);
        shine_ = startRoutine(shine());
    } else if (mode == kChallenge) {
        snapTo(_unlockLevels);
    }
    if (auto* ads = AdsManager::Instance.get()) {
        ads->SHOW_INTERTITIAL(AdPlacement::Transition1);
    }
    engine::Log::info(std::string("ButtonClicked_") + names[mode]);
}

std::vector<bool> LevelSetting::completedRecords(std::int32_t mode) const {
    // Uses the shared economy when the scene has not assigned one.
    const GameEconomy& eco = _gameEconomy ? *_gameEconomy : GameEconomy::shared();
    switch (mode) {
    case kArcade:
        return completedOf(eco.level_details);
    case kRacing:
        return completedOf(eco.level_details_For_Racing);
    case kChallenge:
        return completedOf(eco.level_details_For_Challenge);
    default:
        return {};
    }
}

// Gives null for an index past the row or an empty slot, so callers can pass any index.
engine::Entity* LevelSetting::buttonChild(std::size_t button, std::size_t child) const {
    engine::Entity* b = button < _levels.size() ? _levels[button].get() : nullptr;
    return b ? b->child(child) : nullptr;
}

// Locks the whole row first, then opens each completed level and the one after it. With levels 1
// and 2 completed, indices 0, 1 and 2 open, which are the buttons of levels 1 to 3.
void LevelSetting::showLocks(const std::vector<bool>& completed, bool reportMissingVideo) {
    auto open = [&](std::size_t i) {
        // Completing the last level asks for one button past the end of the row; that request ends
        // here.
        if (i >= _levels.size() || !_levels[i]) {
            return;
        }
        // A button without a video child is left as it is, its lock included.
        if (!buttonChild(i, kVideoChild)) {
            if (reportMissingVideo) {
                engine::Log::info("ismen video ka btn nhe he");
            }
            return;
        }
        engine::setActive(buttonChild(i, kLockChild), false);
        engine::setActive(buttonChild(i, kVideoChild), false);
    };
    // The video offer comes back with the lock: a level open in one mode may be locked in the next.
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        engine::setActive(buttonChild(i, kLockChild), true);
        engine::setActive(buttonChild(i, kVideoChild), true);
    }
    for (std::size_t i = 0; i < completed.size(); ++i) {
        if (completed[i]) {
            open(i);
            open(i + 1);
        }
    }
    // Level 1 has no predecessor to complete, so it is opened even when no record is.
    open(0);
}

void LevelSetting::highlight(std::int32_t level) {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        engine::setActive(buttonChild(i, kHighlightChild), static_cast<std::int32_t>(i) + 1 == level);
    }
}

void LevelSetting::snapTo(std::int32_t level) {
    // A level outside the row yields no button, and the list then stays where it is.
    engine::Entity* button =
        level >= 1 && level <= static_cast<std::int32_t>(_levels.size()) ? _levels[level - 1].get() : nullptr;
    auto* rect = button ? button->getComponent<engine::UiRect>() : nullptr;
    if (auto* slider = Lvls_Slider.get(); slider && rect) {
        slider->centerOn(*rect);
    }
}

// The controller and the track spawner each keep their own copy of the number; setting both here
// keeps the run and its track on the same level.
void LevelSetting::CurrentLevelSelected(std::int32_t level) {
    GameManagerScript::_currLevelSelected = level;
    InstantiateLevel::SelectedLevel = level;
}

void LevelSetting::OnSelectLevel(engine::Entity& button) {
    const std::optional<std::int32_t> level = levelNumberOf(&button);
    if (!level) {
        engine::Log::error("OnSelectLevel: the button \"" + button.name() +
                           "\" is not named by a level number");
        return;
    }
    CurrentSelectedLevel = *level;
    // The record check is skipped for level 1, while Move_VehicalSelection is set, and when no
    // known mode is active.
    if (!M_MenuController::Move_VehicalSelection && *level != 1 && ModeNo >= kArcade &&
        ModeNo <= kChallenge) {
        const std::vector<bool> completed = completedRecords(ModeNo);
        // The record needed is the one of the level before: tapping level 5 reads index 3, which
        // is level 4. Level 0 gives -2 and counts as locked.
        const std::int32_t previous = *level - 2;
        const bool open = previous >= 0 && *level <= kLevelsPerMode &&
                          previous < static_cast<std::int32_t>(completed.size()) && completed[previous];
        // A locked level only replays its lock's shake; the level handed to the run stays the one
        // chosen before.
        if (!open) {
            engine::Entity* lock = button.child(kLockChild);
            if (auto* shake = lock ? lock->getComponentInChildren<engine::RotationTweener>(true) : nullptr) {
                shake->replay();
            }
            return;
        }
    }
    CurrentLevelSelected(CurrentSelectedLevel);
    letsPlay();
    // Cleared after the menu call, so the flag is still set when LetsPlayBtn starts; the next tap
    // is checked against the records again.
    M_MenuController::Move_VehicalSelection = false;
}

// Sets level and mode directly, with no lock check and without starting play.
void LevelSetting::OnSelectLevel_2(std::int32_t level, std::int32_t mode) {
    CurrentSelectedLevel = level;
    CurrentLevelSelected(level);
    ModeNo = mode;
}

void LevelSetting::WatchVideoToPlayLevel(engine::Entity& videoButton) {
    // The video button is a child of the level button, so the number comes from its parent's name.
    const std::optional<std::int32_t> level = levelNumberOf(videoButton.parent());
    if (!level || *level < 1 || *level > kLevelsPerMode) {
        engine::Log::error("WatchVideoToPlayLevel: the video button \"" + videoButton.name() +
                           "\" is not on a level button");
        return;
    }
    // Kept until the reward arrives, because WatchVideoToPlaySuccess is given no level of its own.
    _tryonceLevelNo = *level;
    if (auto* rewards = RewardHandler::instance.get()) {
        // Set before the ad is requested, so the reward type is in place by the time the video
        // ends.
        rewards->rewardedVideoType = RewardedVideoType::TryOnceLevel;
    }
    if (auto* ads = AdsManager::Instance.get()) {
        ads->CallRewardedAd(*this);
    }
}

void LevelSetting::WatchVideoToPlaySuccess() {
    // A reward with no video asked for from this screen would start level 0, the tutorial.
    if (_tryonceLevelNo < 1) {
        engine::Log::error("WatchVideoToPlaySuccess: no level was asked for");
        return;
    }
    // Marks the run as a try-once before play starts; the record check of OnSelectLevel is not
    // involved.
    TryOnceForLevel = true;
    CurrentSelectedLevel = _tryonceLevelNo;
    CurrentLevelSelected(_tryonceLevelNo);
    letsPlay();
}

// Only passes the finished video on to RewardHandler; no level is started here.
void LevelSetting::RewardedVideoComplete() {
    if (auto* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

// Returns the row to the preselected level of the mode last entered, or of Arcade if none has been
// entered since Start.
void LevelSetting::SliderToLvl() {
    snapTo(_unlockLevels);
    CurrentLevelSelected(_unlockLevels);
    highlight(_unlockLevels);
}

void LevelSetting::backToModes() {
    engine::setActive(LvlScreenPanel, false);
    engine::setActive(ModePanel, true);
}

// Shared by both halves of a flash. Running tweens on the shine and the button are killed first,
// so a flash that hits a button still fading takes over instead of competing with it. The scale
// always runs for _scaletime; only the fade time varies. Button and shine are looked up
// separately, so either may be missing.
void LevelSetting::glow(std::size_t button, float alpha, float fadeTime, float scale) {
    engine::Entity* b = button < _levels.size() ? _levels[button].get() : nullptr;
    engine::UiImage* shine = button < _buttonsShineImage.size() ? _buttonsShineImage[button].get() : nullptr;
    auto& tweens = engine::TweenManager::current();
    if (shine) {
        tweens.kill(&shine->entity());
        engine::tweens::fade(*shine, alpha, fadeTime);
    }
    if (b) {
        tweens.kill(b);
        engine::tweens::scale(b->transform(), scale, _scaletime);
    }
}

void LevelSetting::flashIn(std::size_t button) {
    glow(button, kShineAlpha, _alpha1Time, kShineScale);
}

void LevelSetting::flashOut(std::size_t button) {
    glow(button, 0.0f, _alpha0Time, 1.0f);
}

// Opens with one wave in which the whole row lights up and fades together, then flashes random
// buttons in rounds.
engine::Routine LevelSetting::shine() {
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        flashIn(i);
    }
    co_await engine::WaitForSeconds(_alpha1Time);
    for (std::size_t i = 0; i < _levels.size(); ++i) {
        flashOut(i);
    }
    co_await engine::WaitForSeconds(_scaletime);
    const auto buttons = static_cast<int>(_levels.size());
    // The panel is tested once per round, and a round waits 5 × 0.05 + 1.0 = 1.25 s in all, so a
    // closed panel ends the loop only at the next round.
    while (LvlScreenPanel && LvlScreenPanel->activeInHierarchy()) {
        for (int k = 0; k < kFlashesPerRound; ++k) {
            // The draw narrows by one each flash (29, 28 … 24); a shorter row narrows it further.
            const int upper = std::min(kLevelsPerMode - 1 - k, buttons);
            if (upper > 0) {
                // Started as a routine of its own and not awaited, so the next flash can begin
                // 0.05 s later while this one is still fading.
                startRoutine(flash(static_cast<std::size_t>(engine::Random::global().range(0, upper))));
            }
            // Waits even when an empty row left nothing to flash; otherwise the loop would spin
            // without ever yielding a frame.
            co_await engine::WaitForSeconds(k + 1 < kFlashesPerRound ? kFlashGap : kRoundRest);
        }
    }
}

engine::Routine LevelSetting::flash(std::size_t button) {
    flashIn(button);
    co_await engine::WaitForSeconds(_alpha1Time);
    flashOut(button);
}

// Restores the class-wide mode and try-once flag, which would otherwise carry over; Racing is the
// default mode.
void LevelSetting::resetClassState() {
    ModeNo = 2;
    TryOnceForLevel = false;
}

namespace {
// The comma expression turns the registration call into a bool, so it runs during static
// initialization without anyone calling it.
const bool kRegistered = (engine::ClassState::registerReset(&LevelSetting::resetClassState), true);
}

} // namespace game
