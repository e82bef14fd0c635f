/*
 * Drives the HUD of UIController through countdown, pickups, pausing, level end and scene changes,
 * and reads the results back from labels, saved preferences, static game state and the log. The
 * fixture builds a small HUD by hand next to a disabled GameManagerScript, so a test sets the
 * level's timer and start flag itself. Options that the HUD reads at its start, such as the
 * try-once flag or the challenge targets, have to be in place before the first step(). After that,
 * simulate() lets routines and fades run for a given time.
 */
#include "game/level/UIController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTouchInput.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/data/ReleaseAddresses.h"
#include "game/level/FlowManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelSetting.h"
#include "game/rewards/Tutorial.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/CarRotate.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using game::GameManagerScript;
using game::LevelSetting;
using game::M_StaticPrefStrings;
using game::UIController;

namespace {

class UIControllerTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The economy is one shared object, so a copy is kept here and put back in TearDown;
        // otherwise the thirty bare levels below would reach later tests.
        savedEconomy_ = game::GameEconomy::shared();
        game::GameEconomy& e = game::GameEconomy::shared();
        e = {};
        for (int i = 1; i <= 30; ++i) {
            // Ids run from 1 to 30 while the lists start at 0, so level 3, selected below, is
            // entry 2 in each list. The tests index with [2] for that reason.
            e.level_details.emplace_back().id = i;
            e.level_details_For_Racing.emplace_back().id = i;
            e.level_details_For_Challenge.emplace_back().id = i;
        }
        // The scenes are empty: a test needs a name to ask for after a load, not any content.
        eng().scenes().registerScene(0, "StartUp", [](engine::Scene&) {});
        eng().scenes().registerScene(1, "MainMenu", [](engine::Scene&) {});
        eng().scenes().registerScene(2, "Gameplay", [](engine::Scene&) {});
        LevelSetting::ModeNo = 1;
        GameManagerScript::_currLevelSelected = 3;

        // The level controller only holds the fields the HUD reads; its own moments stay off.
        gm = &scene().createObject("GameManager").addComponent<GameManagerScript>();
        gm->setEnabled(false);

        hud = &scene().createObject("HUD").addComponent<UIController>();
        hud->_GP_timer = &label("Timer", &object("ClockPanel"));
        hud->_txt_countDown = &label("CountDown", &object("CountDownPanel"));
        hud->_countImg = &image("CountImage");
        hud->_countImg->entity().setActive(false);
        for (int i = 0; i < 4; ++i) {
            hud->_Lst_img_Counting.push_back(
                engine::Sprite::whole(std::make_shared<engine::Texture>(engine::Image(10 * (i + 1), 10))));
        }
        hud->txt_CoinsNo = {&label("Coins")};
        hud->txt_DiamondsNo = {&label("Diamonds")};
        hud->_collectedCoinsTxt = &label("CollectedCoins");
        hud->_collectedDiamondTxt = &label("CollectedDiamonds");
        hud->txt_lvlComplete_TotalCoins = &label("Total");
        hud->txt_lvlComplete_TotalCoins2xtxt = &label("Total2x");
        hud->txt_lvlComplete_FrontFlip_coins = &label("FrontCoins");
        hud->txt_lvlComplete_BackFlip_coins = &label("BackCoins");
        hud->_levelComplete2XallCoins = &object("Double");
        // The claim button sits under the double-reward object, so both have to be active for it
        // to be visible.
        hud->_go_claim_2x_btn = &object("Claim", hud->_levelComplete2XallCoins.get());
        hud->LevelCompleteP = &object("LevelCompleteP", nullptr, false);
        hud->LevelFailedP = &object("LevelFailedP", nullptr, false);
        hud->InGameUI = &object("InGameUI");
        hud->PausePanel = &object("PausePanel", nullptr, false);
        hud->_reloadAndmenubtn = &object("ReloadAndMenu", nullptr, false);
        hud->LoadingPanel2 = &object("LoadingPanel2", nullptr, false);
        hud->_img_loading_Filled = &image("LoadingFill", hud->LoadingPanel2.get());
        hud->revivebtn = &object("Revive").addComponent<engine::Button>();
        engine::Entity& hint = object("AcceleratorHint");
        hintImage = &hint.addComponent<engine::UiImage>();
        // The gas button is a child of the hint's object. Deactivating that object would take the
        // button with it, which is why the hint tests look at the image component and its alpha.
        hud->GasBtn = &object("GasBtn", &hint);
        hud->Breakbtn = &object("Breakbtn");
        hud->_tutorialimages = {&object("HintA"), &object("HintB")};
    }
    void TearDown() override {
        // Restored before the base fixture is torn down.
        game::GameEconomy::shared() = savedEconomy_;
        DataFixture::TearDown();
    }

    // Builds a UI object with its rectangle, under the given parent or at the scene's root. The
    // rectangle is added before the active state is set, so hidden panels have one too.
    engine::Entity& object(const std::string& name, engine::Entity* parent = nullptr, bool active = true) {
        engine::Entity& go = parent ? parent->createChild(name) : scene().createObject(name);
        go.addComponent<engine::UiRect>();
        go.setActive(active);
        return go;
    }
    engine::Text& label(const std::string& name, engine::Entity* parent = nullptr) {
        return object(name, parent).addComponent<engine::Text>();
    }
    engine::UiImage& image(const std::string& name, engine::Entity* parent = nullptr) {
        return object(name, parent).addComponent<engine::UiImage>();
    }
    static std::string text(const UIController::Label& l) { return l->text(); }
    // The fallback of -1 separates a balance that was not saved from one saved as 0.
    int coins() { return prefs().getInt(M_StaticPrefStrings::No_of_Coins, -1); }
    int diamonds() { return prefs().getInt(M_StaticPrefStrings::No_Of_Diamond, -1); }
    void setBalances(int c, int d) {
        prefs().setInt(M_StaticPrefStrings::No_of_Coins, c);
        prefs().setInt(M_StaticPrefStrings::No_Of_Diamond, d);
    }

    GameManagerScript* gm = nullptr;
    UIController* hud = nullptr;
    engine::UiImage* hintImage = nullptr;

private:
    game::GameEconomy savedEconomy_;
};

TEST_F(UIControllerTest, CompletionCreditsLevelFlipAndTimeCoinsAndTheDoubleVideoPaysItAgain) {
    struct Case {
        float front, back;
        int total;
    };
    // With no flips the credit is 1025 for the level set up here. The second case has 2 front and
    // 1 back flips, so three times kCoinsPerFlip is added.
    const Case cases[] = {
        // front back  total
        {0, 0, 1025},
        {2, 1, 1025 + 3 * UIController::kCoinsPerFlip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // Starting from 0 coins makes the balance equal to the credit. The 7 diamonds give a base
        // that shows single steps: 8 after completion, 9 after the double reward.
        setBalances(0, 7);
        step();
        hud->_LvlCoins = 40;
        hud->_Lvldaiamonds = 3;
        hud->_frontFlip = c.front;
        hud->_backFlip = c.back;
        // The previous round hid both the claim button and its parent, so they are shown again
        // before each case.
        hud->_go_claim_2x_btn->setActive(true);
        hud->_levelComplete2XallCoins->setActive(true);

        hud->LevelComlete();
        EXPECT_EQ(coins(), c.total);
        EXPECT_EQ(text(hud->txt_lvlComplete_TotalCoins), std::to_string(c.total));
        EXPECT_EQ(std::stoi(text(hud->txt_lvlComplete_FrontFlip_coins)) +
                      std::stoi(text(hud->txt_lvlComplete_BackFlip_coins)) + 1025,
                  c.total)
            << "the rows add up to the credit";
        EXPECT_EQ(text(hud->_collectedDiamondTxt), "1") << "one diamond shown whatever was picked up";
        // Three diamonds were picked up, yet 7 becomes 8: completion credits one, the same number
        // the label shows.
        EXPECT_EQ(diamonds(), 8) << "the diamond shown is credited";
        EXPECT_TRUE(hud->LevelCompleteP->activeSelf());
        EXPECT_FALSE(hud->InGameUI->activeSelf());

        hud->CongoScreent_Rewareded_video_success();
        // The video pays the whole credit a second time, so with no flips the balance goes from
        // 1025 to 2050.
        EXPECT_EQ(coins(), 2 * c.total);
        EXPECT_EQ(text(hud->txt_lvlComplete_TotalCoins2xtxt), std::to_string(2 * c.total));
        EXPECT_FALSE(hud->_go_claim_2x_btn->activeSelf());
        // The claim button goes at once, but the collected labels need about a second to reach
        // their doubled values: 40 coins become 80 and 1 diamond becomes 2. The object around the
        // button is gone by then too.
        simulate(1.1);
        EXPECT_EQ(text(hud->_collectedCoinsTxt), "80");
        EXPECT_EQ(text(hud->_collectedDiamondTxt), "2");
        EXPECT_EQ(diamonds(), 9) << "the doubled screen's second diamond is credited too";
        EXPECT_FALSE(hud->_levelComplete2XallCoins->activeSelf());
    }
}

TEST_F(UIControllerTest, CompletionWritesTheHighscoreOfArcadeAndRacingOnly) {
    game::GameEconomy& e = game::GameEconomy::shared();
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        // Scores are cleared in each round, so a value found afterwards was written by this
        // round's mode. The challenge list needs no clearing, as it is expected to stay at 0
        // throughout.
        e.level_details[2].highscore = 0;
        e.level_details_For_Racing[2].highscore = 0;
        LevelSetting::ModeNo = mode;
        // Each mode gets its own amount, 10, 20 or 30, so a score in the wrong list would show
        // where it came from. The score is the coins picked up, not the larger credit.
        hud->_LvlCoins = 10 * mode;
        hud->LevelComlete();
        EXPECT_EQ(e.level_details[2].highscore, mode == 1 ? 10 : 0);
        EXPECT_EQ(e.level_details_For_Racing[2].highscore, mode == 2 ? 20 : 0);
        EXPECT_EQ(e.level_details_For_Challenge[2].highscore, 0);
    }
}

TEST_F(UIControllerTest, FailureEnablesReviveOnlyInArcadeAfterACheckpoint) {
    struct Case {
        int mode;
        bool checkpointPassed;
        bool interactableBefore;
        bool interactableAfter;
    };
    // In mode 1 a passed checkpoint switches the button on, while a missing one leaves it as it
    // was, on or off. Modes 2 and 3 switch it off even after a checkpoint.
    const Case cases[] = {
        // mode  checkpoint  before  after
        {1, true, false, true}, {1, false, false, false}, {1, false, true, true},
        {2, true, true, false}, {3, true, true, false},
    };
    int deaths = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.checkpointPassed ? " passed" : " none"));
        LevelSetting::ModeNo = c.mode;
        GameManagerScript::_lastLevelCheckPointActive = c.checkpointPassed;
        hud->revivebtn->interactable = c.interactableBefore;
        hud->LevelFailed();
        EXPECT_EQ(hud->revivebtn->interactable, c.interactableAfter);
        EXPECT_TRUE(hud->LevelFailedP->activeSelf());
        // The death count rises by one on each failure whatever the mode, so after five cases it
        // stands at 5.
        EXPECT_EQ(M_StaticPrefStrings::_deadCountInThisLevel(), ++deaths);
    }
}

TEST_F(UIControllerTest, NoThanksActsOnTheFirstPressOnly) {
    hud->_LvlCoins = 12;
    hud->_Lvldaiamonds = 1;
    hud->NoThanksBtn();
    EXPECT_TRUE(hud->_reloadAndmenubtn->activeSelf());
    EXPECT_EQ(text(hud->_collectedCoinsTxt), "12");

    // The buttons are hidden and the coins changed by hand so that a second press which did
    // anything would be seen. The label keeps 12 and does not turn to 99.
    hud->_reloadAndmenubtn->setActive(false);
    hud->_LvlCoins = 99;
    hud->NoThanksBtn();
    EXPECT_FALSE(hud->_reloadAndmenubtn->activeSelf());
    EXPECT_EQ(text(hud->_collectedCoinsTxt), "12");
}

TEST_F(UIControllerTest, ReviveWithoutCheckpointRestartsAndWithOneReloadsThere) {
    // A position of exactly zero stands for no checkpoint, so this revive falls back to a plain
    // restart.
    GameManagerScript::checkpointpostion = engine::Vector3::zero();
    GameManagerScript::checkpointactive = false;
    hud->RevivePlayer();
    EXPECT_FALSE(hud->First);
    EXPECT_FALSE(GameManagerScript::checkpointactive);
    EXPECT_TRUE(logContains("RestartGameplay"));
    EXPECT_FALSE(logContains("RestartFromRevive"));
    // The scene change is seen after a frame has run, so the active name is read after a step.
    step();
    EXPECT_EQ(eng().scenes().activeSceneName(), "Gameplay");
}

TEST_F(UIControllerTest, ReviveAtACheckpointArmsTheCheckpointRestart) {
    // A position other than zero is enough: the revive itself turns checkpointactive on.
    GameManagerScript::checkpointpostion = {0, 2, 150};
    GameManagerScript::OneExtraRevive = false;
    hud->RevivePlayer();
    EXPECT_TRUE(GameManagerScript::checkpointactive);
    EXPECT_TRUE(GameManagerScript::OneExtraRevive) << "through the loader that re-arms the free revive";
    EXPECT_TRUE(logContains("CheckPoint Position:(0.0, 2.0, 150.0)"));
    EXPECT_TRUE(logContains("RestartFromRevive"));
}

TEST_F(UIControllerTest, ClockShowsMinutesAndSecondsOfTheRemainingTime) {
    struct Case {
        float remaining;
        const char* clock;
        const char* paused;
    };
    // The time is rounded to whole seconds before it is split. 119.6 becomes 120 and reads 02:00;
    // rounding the seconds part alone would give 01:60. 65.25 goes down to 65, and -0.4 reads as
    // 00:00 with no minus sign.
    const Case cases[] = {
        // remaining  clock    pause label: the same clock
        {125.0f, "02:05", "02:05"}, {9.0f, "00:09", "00:09"},   {119.6f, "02:00", "02:00"},
        {65.25f, "01:05", "01:05"}, {600.0f, "10:00", "10:00"}, {-0.4f, "00:00", "00:00"},
    };
    hud->_timeTxt_pause = &label("PauseTime");
    step();
    gm->gameStart = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        // The level controller is disabled, so the timer stays at this value while the frame
        // refreshes the clock.
        gm->M_timer = c.remaining;
        step();
        EXPECT_EQ(text(hud->_GP_timer), c.clock);
        hud->PauseGame();
        EXPECT_EQ(text(hud->_timeTxt_pause), c.paused);
        // Pausing stops the time scale, so the game is resumed before the next case.
        hud->ResumeGame();
    }
}

TEST_F(UIControllerTest, PauseFreezesTheWorldAndMutesUntilResumed) {
    step();
    hud->PauseGame();
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
    // Time scale and listener volume are global to the engine, so resuming has to bring both back
    // to 1, not just swap the panels.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_FALSE(hud->InGameUI->activeSelf());
    EXPECT_TRUE(hud->PausePanel->activeSelf());
    hud->ResumeGame();
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(hud->InGameUI->activeSelf());
    EXPECT_FALSE(hud->PausePanel->activeSelf());
}

TEST_F(UIControllerTest, EscapePausesARunningLevelAndResumesIt) {
    auto& input = eng().addModule<engine::Input>();
    step();
    input.script().pressKey(engine::Key::Escape);
    // The frames run with the level not started, so the key must have no effect. After gameStart
    // is set, the same key pauses and then resumes.
    step(2);
    EXPECT_FALSE(hud->PausePanel->activeSelf()) << "nothing to pause before GO";
    gm->gameStart = true;
    input.script().pressKey(engine::Key::Escape);
    step(2);
    EXPECT_TRUE(hud->PausePanel->activeSelf());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
    input.script().pressKey(engine::Key::Escape);
    step(2);
    EXPECT_FALSE(hud->PausePanel->activeSelf());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
}

TEST_F(UIControllerTest, FirstAcceleratorPressEndsTheHintAndLaterPressesLeaveItAlone) {
    step();
    gm->gameStart = true;
    // The first press clears the static ShowTutorial and hides the hint pictures at once. The
    // image behind the button fades out and is then switched off, which is done by 0.6 seconds
    // after the release.
    hud->OnAccelerator(true);
    EXPECT_FALSE(UIController::ShowTutorial);
    EXPECT_FALSE(hud->_tutorialimages[0]->activeSelf());
    EXPECT_FALSE(hud->_tutorialimages[1]->activeSelf());
    step();
    // The button grows to 1.1 while held and returns to 1.0 once released.
    EXPECT_FLOAT_EQ(hud->GasBtn->transform().localScale().x, 1.1f);
    hud->OnAccelerator(false);
    simulate(0.6);
    EXPECT_FLOAT_EQ(hud->GasBtn->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(hintImage->alpha(), 0.0f);
    EXPECT_FALSE(hintImage->enabled());

    // The hint is brought back by hand, so a second fade would be visible. ShowTutorial is already
    // false, so the press leaves the image and the picture alone.
    hintImage->setEnabled(true);
    hintImage->setAlpha(1.0f);
    hud->_tutorialimages[0]->setActive(true);
    hud->OnAccelerator(true);
    simulate(0.6);
    EXPECT_FLOAT_EQ(hintImage->alpha(), 1.0f);
    EXPECT_TRUE(hintImage->enabled());
    EXPECT_TRUE(hud->_tutorialimages[0]->activeSelf());
}

TEST_F(UIControllerTest, BrakeBeforeGoDoesNothing) {
    step();
    // Before the level starts, a press must neither grow the button nor use up the hint, so
    // ShowTutorial is still true for the first real press.
    hud->OnBreak(true);
    step();
    EXPECT_TRUE(UIController::ShowTutorial);
    EXPECT_FLOAT_EQ(hud->Breakbtn->transform().localScale().x, 1.0f);

    gm->gameStart = true;
    hud->OnBreak(true);
    step();
    EXPECT_FALSE(UIController::ShowTutorial) << "once running, the brake ends the hint too";
    EXPECT_FLOAT_EQ(hud->Breakbtn->transform().localScale().x, 1.1f);
}

TEST_F(UIControllerTest, CountdownShowsThreeTwoOneThenGoAndHandsTheCarOver) {
    LevelSetting::ModeNo = 2;
    engine::Entity& car = scene().createObject("Car");
    auto& body = car.addComponent<engine::RigidBody>();
    auto& controller = car.addComponent<engine::VehicleController>();
    GameManagerScript::Vehicle = &car;
    engine::Entity& enemy = scene().createObject("Enemy");
    auto& enemyBody = enemy.addComponent<engine::RigidBody>();
    // The opponent is held in two ways until the start, by a kinematic body and a disabled
    // controller. Both have to be released at GO.
    enemyBody.setIsKinematic(true);
    auto& ai = enemy.addComponent<game::AiController>();
    ai.setEnabled(false);
    gm->enemyCar = &enemy;
    hud->_playerSlider = &object("PlayerSlider", nullptr, false).addComponent<engine::Slider>();
    // The clock panel is hidden first, so finding it active at the end shows that the countdown
    // opened it.
    hud->_GP_timer->entity().parent()->setActive(false);
    step();
    engine::Entity* panel = hud->_txt_countDown->entity().parent();
    EXPECT_TRUE(panel->activeSelf());

    // The routine waits one second and then changes the picture every two: entries 2, 1 and 0 at
    // about 1, 3 and 5 seconds, and entry 3 for GO at about 7. The waits below add up to just past
    // each of these moments.
    hud->startRoutine(hud->CountDownTimer());
    simulate(0.9);
    EXPECT_FALSE(hud->_countImg->entity().activeSelf());
    simulate(0.2);
    EXPECT_EQ(text(hud->_txt_countDown), "4");
    EXPECT_TRUE(hud->_countImg->entity().activeSelf());
    EXPECT_EQ(hud->_countImg->sprite, hud->_Lst_img_Counting[2]);
    // Entry 2 is 30 pixels wide, so the image took on the size of its picture.
    EXPECT_FLOAT_EQ(hud->_countImg->uiRect().size().x, 30.0f) << "native size";
    simulate(2.0);
    EXPECT_EQ(hud->_countImg->sprite, hud->_Lst_img_Counting[1]);
    simulate(2.0);
    EXPECT_EQ(hud->_countImg->sprite, hud->_Lst_img_Counting[0]);
    // At 5.1 seconds the last number is up and the level must still be waiting; it starts together
    // with the GO picture.
    EXPECT_FALSE(gm->gameStart);
    simulate(2.0);
    EXPECT_TRUE(gm->gameStart);
    EXPECT_EQ(hud->_countImg->sprite, hud->_Lst_img_Counting[3]);
    EXPECT_EQ(engine::VehicleController::activePlayer(), &controller);
    EXPECT_EQ(static_cast<unsigned>(body.constraints()), 98u);
    EXPECT_FALSE(enemyBody.isKinematic());
    EXPECT_TRUE(ai.enabled());
    EXPECT_TRUE(panel->activeSelf());
    // At 7.1 seconds the panel is still open, and by 7.8 it has closed, with the slider and the
    // clock shown in its place.
    simulate(0.7);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(hud->_playerSlider->entity().activeSelf());
    EXPECT_TRUE(hud->_GP_timer->entity().parent()->activeSelf());
    EXPECT_LT(hud->_countImg->alpha(), 0.5f) << "GO fades out";
}

// A scene short of countdown pictures still counts down and starts the level.
TEST_F(UIControllerTest, CountdownWithoutItsPicturesStillStartsTheLevel) {
    // The list is emptied before the HUD starts. Eight seconds cover the whole sequence, whose GO
    // comes at about seven, so the start flag shows that absent pictures are logged and do not
    // stop the routine.
    hud->_Lst_img_Counting.clear();
    step();
    hud->startRoutine(hud->CountDownTimer());
    simulate(8.0);
    EXPECT_TRUE(gm->gameStart);
    EXPECT_TRUE(logContains("the countdown needs the sprites"));
}

TEST_F(UIControllerTest, CountdownFindingTheLevelStartedEndsAfterOneSecondWithoutThree) {
    step();
    hud->startRoutine(hud->CountDownTimer());
    // The flag is set while the routine is still in its opening second. When it wakes it finds the
    // level running and ends, so no number, picture or GO appears in the following eight seconds.
    gm->gameStart = true;
    simulate(8.0);
    EXPECT_FALSE(hud->_countImg->entity().activeSelf());
    EXPECT_EQ(text(hud->_txt_countDown), "");
    EXPECT_FALSE(logContains("GoImage"));
}

TEST_F(UIControllerTest, NextOnTheLastLevelGoesToTheMenuAndOtherwiseLoadsTheNextLevel) {
    // Level 30 is the last one, so the number stays at 30 and does not move to 31. The scene that
    // opens is StartUp, not MainMenu.
    GameManagerScript::_currLevelSelected = 30;
    hud->LoadNextLevel();
    step();
    EXPECT_TRUE(logContains("BackToMM"));
    EXPECT_EQ(eng().scenes().activeSceneName(), "StartUp");
    EXPECT_EQ(GameManagerScript::_currLevelSelected, 30);
}

TEST_F(UIControllerTest, NextOnLevel29LoadsLevel30AfterTheLoadingBarEvenWhenPressedTwice) {
    GameManagerScript::_currLevelSelected = 29;
    step();
    hud->LoadNextLevel();
    // The second press comes while the first load is under way. Had it counted, it would have
    // found level 30 selected and gone back to the menu, which the last check rules out.
    hud->LoadNextLevel();
    EXPECT_EQ(GameManagerScript::_currLevelSelected, 30);
    EXPECT_EQ(game::InstantiateLevel::SelectedLevel, 30);
    EXPECT_TRUE(hud->LoadingPanel2->activeSelf());
    // The level number changes at once but the scene waits for the bar: partly filled after 0.5
    // seconds, with the new scene active by 1.1.
    simulate(0.5);
    EXPECT_GT(hud->_img_loading_Filled->fillAmount, 0.0f);
    EXPECT_LT(hud->_img_loading_Filled->fillAmount, 1.0f);
    EXPECT_NE(eng().scenes().activeSceneName(), "Gameplay");
    simulate(0.6);
    EXPECT_EQ(eng().scenes().activeSceneName(), "Gameplay");
    EXPECT_FALSE(logContains("BackToMM"));
}

TEST_F(UIControllerTest, CoinPickupBanksAtOnceAndDiamondPickupDoesNot) {
    step();
    // No balance is saved here, so the label starts from the default of 500, and 5 coins bring
    // both label and saved value to 505.
    EXPECT_EQ(text(hud->txt_CoinsNo[0]), "500") << "missing balances read as the defaults";
    hud->CoinsCollectedInLevel(5);
    EXPECT_EQ(coins(), 505);
    EXPECT_EQ(text(hud->txt_CoinsNo[0]), "505");
    EXPECT_EQ(hud->_LvlCoins, 5);
    // The diamond balance is compared with what it was before, because nothing has been saved for
    // it. A pickup raises the level's own count and leaves the saved balance and its label as they
    // are.
    const int diamondsBefore = diamonds();
    hud->diamondsCollectedInLevel(2);
    EXPECT_EQ(hud->_Lvldaiamonds, 2);
    EXPECT_EQ(diamonds(), diamondsBefore);
    EXPECT_EQ(text(hud->txt_DiamondsNo[0]), "500");
}

TEST_F(UIControllerTest, DriftCombinationsPayOutEveryThousandFrames) {
    auto& touch = scene().createObject("Touch").addComponent<engine::VehicleTouchInput>();
    step();
    // Stops the test here if the callback is empty, before the loop calls it.
    ASSERT_TRUE(touch.onDriftCombo) << "the HUD binds the drift callback at start";
    // The 1000th call pays 1000 into GetCoins and starts the count again, so 1999 calls leave one
    // payout and a remainder of 999.
    for (int i = 0; i < 1999; ++i) {
        touch.onDriftCombo();
    }
    EXPECT_EQ(prefs().getInt("GetCoins", 0), 1000);
    EXPECT_EQ(hud->score_temp, 999);
    EXPECT_EQ(coins(), -1) << "drift coins never reach the balance";
}

TEST_F(UIControllerTest, FlipLabelRisesBackToItsPlaceEvenWhenFlipsComeQuickly) {
    engine::Text& flip = label("FlipText");
    flip.uiRect().setAnchoredPosition({0, 100});
    hud->_txt_FlipTxt = &flip;
    step();
    hud->FlipCount("Front Flip");
    simulate(1.0);
    hud->FlipCount("Back Flip");
    // Each flip starts the label 20 below its resting height, 100 to 80. The second flip comes
    // while the first is still rising; taking the start from the current height, say 90, would
    // give 70 and let the label sink with each quick flip.
    EXPECT_FLOAT_EQ(flip.uiRect().anchoredPosition().y, 80.0f);
    simulate(2.1);
    EXPECT_EQ(flip.text(), "Back Flip");
    EXPECT_FLOAT_EQ(flip.uiRect().anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(flip.alpha(), 0.0f);

    // While this flag is set a flip is ignored, so the label keeps the text of the last counted
    // one.
    hud->_inRoundedPath = true;
    hud->FlipCount("Front Flip");
    EXPECT_EQ(flip.text(), "Back Flip");
}

TEST_F(UIControllerTest, SettingsPanelReopenedRightAfterClosingStaysUp) {
    engine::UiImage& dim = image("SettingPanel");
    hud->_m_SettingPanel = &dim;
    hud->_m_SettingPopup = &object("SettingPopup", &dim.entity());
    hud->_m_SettingPopup_Pos = &object("SettingPopupPos");
    hud->_m_SettingPopup_Pos->getComponent<engine::UiRect>()->setAnchoredPosition({0, 40});
    step();
    hud->M_SettingPanelOnAndOff(true);
    // With the time scale at 0 the popup must still slide to the marker's height of 40 and the
    // background reach an alpha of 0.4, as the panel can be opened during a pause.
    eng().time().setTimeScale(0.0f);
    simulate(0.3);
    EXPECT_FLOAT_EQ(hud->_m_SettingPopup->getComponent<engine::UiRect>()->anchoredPosition().y, 40.0f)
        << "unscaled";
    EXPECT_FLOAT_EQ(dim.alpha(), 0.4f);
    hud->M_SettingPanelOnAndOff(false);
    simulate(0.6);
    EXPECT_FALSE(dim.entity().activeSelf());

    hud->M_SettingPanelOnAndOff(true);
    // Closing hides the panel at the end of its animation. Opening it again 0.2 seconds later has
    // to cancel that pending hide, or the panel would vanish while the player is using it.
    hud->M_SettingPanelOnAndOff(false);
    simulate(0.2);
    hud->M_SettingPanelOnAndOff(true);
    simulate(0.6);
    EXPECT_TRUE(dim.entity().activeSelf());
}

TEST_F(UIControllerTest, VibrationToggleStoresAndShowsTheNewSetting) {
    hud->img_vibrationOn = &image("VibrationOn");
    hud->img_vibrationOff = &image("VibrationOff");
    step();
    // The first toggle stores 0, so the test begins with vibration on. The two images are switched
    // in opposite directions, which keeps exactly one of them enabled.
    hud->ToggleVibrateOnOff();
    EXPECT_EQ(M_StaticPrefStrings::Get_VibrationOnOff(), 0);
    EXPECT_FALSE(hud->img_vibrationOn->enabled());
    EXPECT_TRUE(hud->img_vibrationOff->enabled());
    hud->ToggleVibrateOnOff();
    EXPECT_EQ(M_StaticPrefStrings::Get_VibrationOnOff(), 1);
    EXPECT_TRUE(hud->img_vibrationOn->enabled());
    EXPECT_FALSE(hud->img_vibrationOff->enabled());
}

TEST_F(UIControllerTest, ChallengeStartShowsTheObjectivesWithTheWorldHeld) {
    LevelSetting::ModeNo = 3;
    // Entry 2 belongs to level 3, the selected one. The targets are written before the first
    // step() because the HUD copies them into the labels when it starts.
    game::LevelDetails_Challenge& r = game::GameEconomy::shared().level_details_For_Challenge[2];
    r.required_time_to_complete = 90;
    r.required_front_flips = 4;
    r.required_back_flips = 2;
    hud->challengePopup = &object("ChallengePopup", nullptr, false);
    hud->_timereqTxt = &label("TimeRequired");
    hud->_FrontFlipsreqTxt = &label("FrontRequired");
    hud->_backflipreqTxt = &label("BackRequired");
    step();
    EXPECT_EQ(text(hud->_timereqTxt), "01:30") << "in the form the clock counts it down";
    EXPECT_EQ(text(hud->_FrontFlipsreqTxt), "4");
    EXPECT_EQ(text(hud->_backflipreqTxt), "2");
    EXPECT_TRUE(hud->challengePopup->activeSelf());
    // The popup holds the game at time scale 0, and closing it is what lets time run again.
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 0.0f);
    hud->CloseChallengePopup();
    EXPECT_FALSE(hud->challengePopup->activeSelf());
    EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
}

TEST_F(UIControllerTest, RestartReloadsAndForgetsTheCheckpointExceptOnTheTutorial) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        game::FlowManager::isTutorialLevel = tutorial;
        GameManagerScript::checkpointpostion = {0, 1, 40};
        GameManagerScript::checkpointactive = true;
        GameManagerScript::checkpointname = "CheckPoint1";
        GameManagerScript::OneExtraRevive = false;
        // Stands for a restart from the pause panel. The restart has to set the scale back to 1,
        // or the reloaded level would stand still.
        eng().time().setTimeScale(0.0f);
        hud->Restart();
        EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
        EXPECT_TRUE(GameManagerScript::OneExtraRevive);
        // An ordinary restart drops the checkpoint flag and name, while the tutorial keeps both
        // and also records the failure and the cutscene value 1. The free revive is given back in
        // both cases.
        EXPECT_EQ(GameManagerScript::checkpointactive, tutorial);
        EXPECT_EQ(GameManagerScript::checkpointname.empty(), !tutorial);
        EXPECT_EQ(game::FlowManager::TutorialFailed, tutorial);
        EXPECT_EQ(game::Tutorial::tutorial_Cutscene(), tutorial ? 1 : 0);
    }
    step();
    EXPECT_EQ(eng().scenes().activeSceneName(), "Gameplay");
}

TEST_F(UIControllerTest, TryOnceLevelLocksRestartAndNext) {
    // Set before the first step(), since the buttons are locked when the HUD starts.
    LevelSetting::TryOnceForLevel = true;
    hud->_go_lvl_complete_restartBtn = &object("RestartBtn").addComponent<engine::Button>();
    hud->_go_lvl_complete_loadNExtLvlbtn = &object("NextBtn").addComponent<engine::Button>();
    hud->_nextBtns = {&object("NextBtn2").addComponent<engine::Button>()};
    step();
    EXPECT_FALSE(hud->_go_lvl_complete_restartBtn->interactable);
    EXPECT_FALSE(hud->_go_lvl_complete_loadNExtLvlbtn->interactable);
    EXPECT_FALSE(hud->_nextBtns[0]->interactable);
    EXPECT_TRUE(hud->revivebtn->interactable) << "only the restart and next buttons";
    hud->LoadNextLevel();
    // The lock also holds when the next-level call is made directly. The wait is longer than the
    // loading bar takes, so a load that had started would be visible by now.
    simulate(1.2);
    EXPECT_EQ(GameManagerScript::_currLevelSelected, 3);
    EXPECT_FALSE(hud->LoadingPanel2->activeSelf());
}

TEST_F(UIControllerTest, RateNowOpensTheStorePageAndRemembersIt) {
    // The page address is read from the log, and the saved value lets the game know later that the
    // player has been there.
    hud->RateNow();
    EXPECT_TRUE(logContains(std::string(game::ReleaseAddresses::kStorePage)));
    EXPECT_EQ(prefs().getInt("rateUspref", 0), 1);
}

TEST_F(UIControllerTest, FirstRotatePressHidesTheRotateHintsAndBoostWakesTheOpponentASecondLater) {
    engine::Entity& car = scene().createObject("Car");
    auto& rotate = car.addComponent<game::CarRotate>();
    rotate.setEnabled(false);
    GameManagerScript::Vehicle = &car;
    hud->LeftButton = &object("LeftButton");
    hud->RightButton = &object("RightButton");
    // Both buttons get two marks as children, which are what the first rotate press hides; the
    // buttons themselves stay.
    for (const char* mark : {"Arrow", "Hand"}) {
        object(mark, hud->LeftButton.get());
        object(mark, hud->RightButton.get());
    }
    engine::Entity& opponent = scene().createObject("Opponent");
    auto& ai = opponent.addComponent<game::AiController>();
    gm->AiVehical = &opponent;
    step();

    // The value reaches the car through the static Vehicle, so that has to be set beforehand. It
    // is stored with its sign, and 0 on release stops the turn request.
    hud->RotateAngelCar(-1.0f);
    EXPECT_FLOAT_EQ(rotate.rotateangle, -1.0f);
    EXPECT_FALSE(UIController::showRotateTutorial);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(hud->LeftButton->child(i)->activeSelf());
        EXPECT_FALSE(hud->RightButton->child(i)->activeSelf());
    }
    EXPECT_EQ(prefs().getInt("Shown", 0), 2);
    hud->RotateAngelCar(0.0f);
    EXPECT_FLOAT_EQ(rotate.rotateangle, 0.0f);

    // The player's boost reaches the opponent after a delay of about one second: still off at 0.9,
    // on at 1.1.
    hud->OnNos(true);
    simulate(0.9);
    EXPECT_FALSE(ai._nos);
    simulate(0.2);
    EXPECT_TRUE(ai._nos);
}

} // namespace

namespace {

// The gauge shows whole km/h and the balances read with thousands grouped, as in the menus.
TEST_F(UIControllerTest, SpeedAndBalancesReadAsAPlayerReadsThem) {
    hud->_txt_Speed_MeterTxt = &label("Speed");
    step();
    // Speeds are rounded to the nearest whole number and not cut off: 87.9 shows 88 and 119.5
    // shows 120, while 0.2 shows 0.
    const std::pair<float, const char*> speeds[] = {
        {51.33f, "51"}, {0.2f, "0"}, {119.5f, "120"}, {87.9f, "88"}};
    for (const auto& [speed, shown] : speeds) {
        hud->SpeedMeter(-90.0f, speed);
        EXPECT_EQ(text(hud->_txt_Speed_MeterTxt), shown) << speed;
    }
    // The amount is added to the balance, which starts at the default of 500, so 2504 gives 3004
    // and the label groups it as 3,004.
    hud->UpdateCurrency(2504, 0);
    EXPECT_EQ(text(hud->txt_CoinsNo[0]), "3,004");
}

} // namespace
