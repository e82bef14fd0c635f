/*
 * Drives the level choice screen by taps, mode entry and video rewards, and checks which levels
 * show open, which ones start and how the button row looks. Completed records must be in place
 * before a mode is entered, because entry reads them and chooses the highest open level. The
 * choice lives in two static numbers that must stay equal. Where a refused tap has to be told from
 * a start, both are set to -1 first, and the test then looks whether they changed.
 */
#include "game/level/LevelSetting.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdsManager.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/RewardHandler.h"
#include "support/LevelScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using game::LevelSetting;

class LevelSettingTest : public testing_support::LevelScreenFixture {
protected:
    // The level number the gameplay scene would load; both copies always agree.
    static int chosenLevel() {
        // This has to be EXPECT: a fatal ASSERT returns without a value, which does not compile in
        // a function returning int.
        EXPECT_EQ(game::GameManagerScript::_currLevelSelected, game::InstantiateLevel::SelectedLevel);
        return game::GameManagerScript::_currLevelSelected;
    }
    void tapLevel(int level) {
        button(level).getComponent<engine::Button>()->click();
        step();
    }
    bool lockWobbles(int level) {
        return child(level, LevelSetting::kLockChild)
            .getComponentInChildren<engine::RotationTweener>(true)
            ->isPlaying();
    }
};

TEST_F(LevelSettingTest, FreshInstallOpensOnlyLevelOne) {
    LevelSetting& levels = build();
    levels.ArcadeMode();
    step();
    EXPECT_EQ(LevelSetting::ModeNo, 1);
    EXPECT_EQ(levels.unlockLevels(), 1);
    EXPECT_EQ(chosenLevel(), 1);
    EXPECT_FALSE(locked(1));
    EXPECT_FALSE(child(1, LevelSetting::kVideoChild).activeSelf());
    for (int level = 2; level <= LevelSetting::kLevelsPerMode; ++level) {
        EXPECT_TRUE(locked(level)) << level;
        EXPECT_TRUE(child(level, LevelSetting::kVideoChild).activeSelf()) << level;
    }
    EXPECT_TRUE(levels.LvlScreenPanel->activeSelf());
    EXPECT_FALSE(levels.ModePanel->activeSelf());

    // Level 1 is not done, so the tap on level 2 sets its lock wobbling and the choice made on
    // mode entry stays at 1.
    tapLevel(2);
    EXPECT_TRUE(lockWobbles(2));
    EXPECT_EQ(chosenLevel(), 1);
    tapLevel(1);
    EXPECT_EQ(chosenLevel(), 1);
    EXPECT_FALSE(lockWobbles(1));
}

// Level 3 was once played through a video: it and the level after it show open, but it only starts
// after level 2 is done.
TEST_F(LevelSettingTest, CompletedRecordsOneAndThree) {
    complete(1, {1, 3});
    LevelSetting& levels = build();
    levels.ArcadeMode();
    step();
    // With levels 1 and 3 done the answer is 3. It is neither the first gap, 2, nor the level
    // after the last one done, 4, although button 4 shows open as well.
    EXPECT_EQ(levels.unlockLevels(), 3);
    EXPECT_EQ(chosenLevel(), 3);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FALSE(locked(level)) << level;
    }
    EXPECT_TRUE(locked(5));

    struct Tap {
        int level;
        bool starts;
    };
    // A level starts when the one before it is done: 4 starts because 3 is done, 3 is refused
    // because 2 is not, 2 starts because 1 is done, and 5 is refused because 4 is not. Level 1 has
    // no level before it and starts.
    const Tap taps[] = {
        // level  starts
        {4, true}, {3, false}, {2, true}, {5, false}, {1, true},
    };
    for (const Tap& t : taps) {
        // Both copies are reset, since chosenLevel() compares them; -1 is no level, so it survives
        // exactly when the tap is refused.
        game::GameManagerScript::_currLevelSelected = game::InstantiateLevel::SelectedLevel = -1;
        tapLevel(t.level);
        EXPECT_EQ(chosenLevel(), t.starts ? t.level : -1) << "level " << t.level;
        // CurrentSelectedLevel follows the tap even when the level does not start, so it cannot be
        // used to tell whether one did.
        EXPECT_EQ(levels.CurrentSelectedLevel, t.level);
    }
}

TEST_F(LevelSettingTest, OpenLevelsStopAtTheLastLevel) {
    struct Case {
        std::vector<int> completed;
        int unlock;
    };
    std::vector<int> all;
    for (int level = 1; level <= LevelSetting::kLevelsPerMode; ++level) {
        all.push_back(level);
    }
    // Levels 1 to 29, which leaves the last one open but not done. The next case adds level 30 and
    // must still give 30, not 31.
    const std::vector<int> first29(all.begin(), all.end() - 1);
    const Case cases[] = {
        // completed   highest open
        {{}, 1},
        {{1, 2}, 3},
        {first29, 30},
        {all, 30},
    };
    LevelSetting& levels = build();
    for (const Case& c : cases) {
        // All cases share one screen, so the records of the case before are wiped first.
        for (auto& r : economy_.level_details) {
            r.completed = false;
        }
        for (int level : c.completed) {
            // Level numbers start at 1 and the records at index 0, so Arcade level 1 is at index
            // 0.
            economy_.level_details[static_cast<std::size_t>(level - 1)].completed = true;
        }
        // Entering the mode again is enough to read the changed records; the screen is not
        // rebuilt.
        levels.ArcadeMode();
        EXPECT_EQ(levels.unlockLevels(), c.unlock) << c.completed.size() << " completed";
        EXPECT_EQ(chosenLevel(), c.unlock);
    }
    // Every level done: the 30th is open, and there is no 31st to start.
    EXPECT_FALSE(locked(30));
    // Level 30 is done, so the rule about the level before would let 31 through. It takes the
    // upper limit to refuse it.
    engine::Entity& beyond = scene().createObject("31");
    game::GameManagerScript::_currLevelSelected = game::InstantiateLevel::SelectedLevel = -1;
    levels.OnSelectLevel(beyond);
    EXPECT_EQ(chosenLevel(), -1);
}

// Arcade progress opens nothing in Racing, and the video offers come back on levels Racing has locked.
TEST_F(LevelSettingTest, RacingAfterArcadeReadsRacingRecordsOnly) {
    complete(1, {1, 2, 3, 4, 5});
    complete(2, {1});
    LevelSetting& levels = build();
    // Arcade is entered first so that the row has levels 1 to 6 open. Racing, with one record,
    // must then lock 3 to 6 again and bring their video buttons back.
    levels.ArcadeMode();
    levels.backToModes();
    levels.RacingMode();
    step();
    EXPECT_EQ(LevelSetting::ModeNo, 2);
    EXPECT_EQ(levels.unlockLevels(), 2);
    EXPECT_FALSE(locked(2));
    for (int level = 3; level <= 6; ++level) {
        EXPECT_TRUE(locked(level)) << level;
        EXPECT_TRUE(child(level, LevelSetting::kVideoChild).activeSelf()) << level;
    }
    tapLevel(4);
    EXPECT_TRUE(lockWobbles(4));
    EXPECT_EQ(chosenLevel(), 2);
    tapLevel(2);
    EXPECT_EQ(chosenLevel(), 2);
}

TEST_F(LevelSettingTest, ModeBeforeAnyChoiceIsRacingUntilTheFirstRunSetsOne) {
    EXPECT_EQ(LevelSetting::ModeNo, 2);
    LevelSetting& levels = build();
    EXPECT_EQ(LevelSetting::ModeNo, 2);
    // The level comes first and the mode second. Level 0 is taken as given here, while
    // OnSelectLevel refuses a button named 0.
    levels.OnSelectLevel_2(0, 1);
    EXPECT_EQ(LevelSetting::ModeNo, 1);
    EXPECT_EQ(chosenLevel(), 0);
    EXPECT_EQ(levels.CurrentSelectedLevel, 0);
}

TEST_F(LevelSettingTest, StartOpensEveryModeAndTheNoticeShowsWhenAKeyIsCleared) {
    // The key is cleared before the screen is built, so reading 1 afterwards shows that the start
    // writes over a stored 0.
    prefs_.setInt(game::M_StaticPrefStrings::RaceMode_Unlocked, 0);
    LevelSetting& levels = build();
    EXPECT_EQ(prefs_.getInt(game::M_StaticPrefStrings::RaceMode_Unlocked, 0), 1);
    EXPECT_EQ(prefs_.getInt(game::M_StaticPrefStrings::ChallengeMode_Unlocked, 0), 1);
    EXPECT_FALSE(levels.RacingMode_lockImg->activeSelf());
    EXPECT_FALSE(levels.challengeMode_lockImg->activeSelf());

    // Member pointers let one loop run both modes: each row ties a key to the method that enters
    // the mode and to the notice shown when that key is 0.
    struct Case {
        const char* key;
        void (LevelSetting::*enter)();
        engine::Ref<engine::Entity> LevelSetting::*notice;
    };
    const Case cases[] = {
        {game::M_StaticPrefStrings::RaceMode_Unlocked, &LevelSetting::RacingMode,
         &LevelSetting::_Race_Mode_Panel},
        {game::M_StaticPrefStrings::ChallengeMode_Unlocked, &LevelSetting::ChallengeMode,
         &LevelSetting::_Challenge_Mode_Panel},
    };
    for (const Case& c : cases) {
        // This has to come after build(), which sets both keys to 1.
        prefs_.setInt(c.key, 0);
        // Racing is mode 2 and Challenge mode 3, so a refused entry that still changed the mode
        // would show against this 1.
        LevelSetting::ModeNo = 1;
        (levels.*c.enter)();
        EXPECT_TRUE((levels.*c.notice)->activeSelf()) << c.key;
        EXPECT_EQ(LevelSetting::ModeNo, 1) << c.key;
        EXPECT_FALSE(levels.LvlScreenPanel->activeSelf()) << c.key;
        // The key is put back so that the next case runs with just its own key cleared.
        prefs_.setInt(c.key, 1);
    }
}

TEST_F(LevelSettingTest, TryOnceVideoPlaysALockedLevelOnce) {
    auto& rewards = scene().createObject("RewardHandler").addComponent<game::RewardHandler>();
    LevelSetting& levels = build();
    levels.ArcadeMode();
    // No ads facade: the request is skipped without harm, the kind is stored all the same.
    child(7, LevelSetting::kVideoChild).getComponent<engine::Button>()->click();
    EXPECT_EQ(rewards.rewardedVideoType, game::RewardedVideoType::TryOnceLevel);
    // Asking for the video starts nothing yet: the flag stays off and the choice is still the 1
    // from mode entry.
    EXPECT_FALSE(LevelSetting::TryOnceForLevel);
    EXPECT_EQ(chosenLevel(), 1);

    // Called by hand as the reward for the video. Level 7 was remembered from the click, and it
    // starts although level 6 is not done, which an ordinary tap would not allow.
    levels.WatchVideoToPlaySuccess();
    EXPECT_TRUE(LevelSetting::TryOnceForLevel);
    EXPECT_EQ(chosenLevel(), 7);
    EXPECT_EQ(levels.CurrentSelectedLevel, 7);
}

TEST_F(LevelSettingTest, TryOnceRewardWithoutARequestStartsNothing) {
    LevelSetting& levels = build();
    levels.ArcadeMode();
    // No video button was tapped, so there is no remembered level to start, and the choice from
    // mode entry must stay.
    levels.WatchVideoToPlaySuccess();
    EXPECT_FALSE(LevelSetting::TryOnceForLevel);
    EXPECT_EQ(chosenLevel(), 1);
    EXPECT_TRUE(logContains("WatchVideoToPlaySuccess: no level was asked for"));
}

TEST_F(LevelSettingTest, LevelNumbersComeOnlyFromWholeNumberNames) {
    struct Case {
        const char* name;
        std::optional<int> level;
    };
    // The whole name must be digits: leading zeros are fine, so "007" gives 7, but a sign, a space
    // or a letter anywhere gives no number. The last name is too large for a 32-bit int and must
    // give no number rather than a wrapped one.
    const Case cases[] = {
        // name          level
        {"12", 12},
        {"007", 7},
        {"0", 0},
        {"", std::nullopt},
        {"Level 3", std::nullopt},
        {"3a", std::nullopt},
        {" 4", std::nullopt},
        {"+5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        engine::Entity& o = scene().createObject(c.name);
        EXPECT_EQ(LevelSetting::levelNumberOf(&o), c.level) << '"' << c.name << '"';
    }
    EXPECT_EQ(LevelSetting::levelNumberOf(nullptr), std::nullopt);
}

TEST_F(LevelSettingTest, ButtonsNotNamedByANumberAreRefused) {
    // With these levels done, reading "2b" as 2 would start level 2, so the refusal must come from
    // the name. "0" is a whole number but lies below the first level.
    complete(1, {1, 2, 3});
    LevelSetting& levels = build();
    levels.ArcadeMode();
    for (const char* name : {"Play", "", "2b", "-1", "0"}) {
        engine::Entity& b = scene().createObject(name);
        game::GameManagerScript::_currLevelSelected = game::InstantiateLevel::SelectedLevel = -1;
        levels.OnSelectLevel(b);
        EXPECT_EQ(chosenLevel(), -1) << '"' << name << '"';
    }
    EXPECT_TRUE(logContains("OnSelectLevel: the button \"Play\" is not named by a level number"));

    // A video button whose parent is not a level button asks for nothing.
    auto& rewards = scene().createObject("RewardHandler").addComponent<game::RewardHandler>();
    engine::Entity& stray = scene().createObject("Row").createChild("Video");
    // The level is taken from the name of the button's parent, here "Row". With no number there,
    // neither the reward kind nor a level is stored, so the success call below finds no request.
    levels.WatchVideoToPlayLevel(stray);
    EXPECT_EQ(rewards.rewardedVideoType, game::RewardedVideoType::None);
    levels.WatchVideoToPlaySuccess();
    EXPECT_FALSE(LevelSetting::TryOnceForLevel);
}

TEST_F(LevelSettingTest, GaragePickStartsALockedLevelAndClearsTheFlag) {
    LevelSetting& levels = build();
    levels.ArcadeMode();
    // With no records level 4 is locked, yet this flag lets the tap start it. The flag must be
    // cleared by that tap, or later taps would pass the lock too.
    game::M_MenuController::Move_VehicalSelection = true;
    tapLevel(4);
    EXPECT_EQ(chosenLevel(), 4);
    EXPECT_FALSE(game::M_MenuController::Move_VehicalSelection);
}

// The row is centred on the highest open level on Challenge entry and when the menu asks.
TEST_F(LevelSettingTest, SnapsTheRowToTheHighestOpenLevel) {
    // Twenty Challenge levels done give 21 and twelve Racing levels give 13, so a row left at the
    // other mode's place would be noticed.
    complete(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    complete(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    LevelSetting& levels = build();
    auto centreX = [](const engine::Entity* o) {
        engine::Vector2 at;
        EXPECT_TRUE(game::ScreenTouch::centreOf(o, at));
        return at.x;
    };
    const engine::Entity* view = &levels.Lvls_Slider->entity();
    levels.ChallengeMode();
    step();
    EXPECT_NEAR(centreX(&button(21)), centreX(view), 1.0f);
    EXPECT_TRUE(child(21, LevelSetting::kHighlightChild).activeSelf());

    levels.backToModes();
    levels.RacingMode();
    step();
    EXPECT_FALSE(child(21, LevelSetting::kHighlightChild).activeSelf());
    // The highlight has already left 21 on entering Racing; the check for the row's place comes
    // after this explicit request.
    levels.SliderToLvl();
    step();
    EXPECT_NEAR(centreX(&button(13)), centreX(view), 1.0f);
    EXPECT_EQ(chosenLevel(), 13);
    EXPECT_TRUE(child(13, LevelSetting::kHighlightChild).activeSelf());
}

// The menu snaps the row while the cards still show; the row keeps that place when a mode opens it.
TEST_F(LevelSettingTest, SnapWhileTheRowIsHiddenHoldsWhenItOpens) {
    complete(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    LevelSetting& levels = build();
    ASSERT_FALSE(levels.LvlScreenPanel->activeSelf());
    // Fifteen Arcade records make 16 the target. No Racing record is set, so finding 16 in the
    // centre after RacingMode() shows that entering Racing does not move the row.
    levels.SliderToLvl();
    levels.RacingMode();
    step();
    engine::Vector2 target;
    engine::Vector2 view;
    ASSERT_TRUE(game::ScreenTouch::centreOf(&button(16), target));
    ASSERT_TRUE(game::ScreenTouch::centreOf(&levels.Lvls_Slider->entity(), view));
    EXPECT_NEAR(target.x, view.x, 1.0f);
}

// The shine sweeps the row once, then flashes random buttons until the row closes; a row shorter than
// the draw's range flashes only buttons it has.
TEST_F(LevelSettingTest, ShineFlashesUntilTheRowCloses) {
    LevelSetting& levels = build();
    // Both lists are cut to the same length before the mode starts the shine, since button and
    // shine image are matched by index.
    levels._levels.resize(4);
    levels._buttonsShineImage.resize(4);
    levels.ArcadeMode();
    simulate(0.1);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_GT(levels._buttonsShineImage[static_cast<std::size_t>(level - 1)]->alpha(), 0.0f) << level;
    }
    float brightest = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        for (const auto& shine : levels._buttonsShineImage) {
            brightest = std::max(brightest, shine->alpha());
            // A flash peaks at an alpha of 0.7; the small margin allows for float rounding.
            EXPECT_LE(shine->alpha(), 0.7f + 1e-4f);
        }
    }
    // Without this lower bound, a row that never lit up would pass the check above.
    EXPECT_GT(brightest, 0.5f);
    levels.backToModes();
    // Two seconds after closing, no flash may be left half done: each shine is back at alpha 0 and
    // each button at scale 1.
    simulate(2.0);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FLOAT_EQ(levels._buttonsShineImage[static_cast<std::size_t>(level - 1)]->alpha(), 0.0f)
            << level;
        EXPECT_FLOAT_EQ(button(level).transform().localScale().x, 1.0f) << level;
    }
}

TEST_F(LevelSettingTest, VideoCompletionReachesTheRewardDispatcher) {
    LevelSetting& levels = build();
    // The first call runs with no RewardHandler in the scene and must simply return. The second
    // finds the one just added and leaves the log line.
    levels.RewardedVideoComplete();
    scene().createObject("RewardHandler").addComponent<game::RewardHandler>();
    levels.RewardedVideoComplete();
    EXPECT_TRUE(logContains("Reward Given"));
}

} // namespace
