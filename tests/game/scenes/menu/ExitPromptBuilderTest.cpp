/*
 * Loads the menu scene on top of a preference store that counts its writes, then opens the exit
 * prompt with the back key or a controller and answers it by tapping. An open prompt stops game
 * time, and staying starts it again. Quitting is checked in two stages: the tap requests it, then
 * the test runs the application's quit step itself and compares the write count.
 */
#include "game/scenes/menu/ExitPromptBuilder.h"

#include "engine/core/Entity.h"
#include "engine/input/GameControllers.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/ads/AppExitScript.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/SceneManage.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/DataFixture.h"
#include "support/VirtualPad.h"

#include <gtest/gtest.h>

namespace {

// Counts the writes that reach the store, so a quit that saves something twice shows.
class CountingPreferences : public engine::MemoryPreferences {
public:
    void write(std::string_view key, const engine::PreferenceValue& value) override {
        // Counted before the base class stores it, so writing an unchanged value counts as well.
        ++writes;
        MemoryPreferences::write(key, value);
    }
    int writes = 0;
};

// The real menu scene for a player past the first-run flow, driven by keys and fingers.
class ExitPromptBuilderTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const char* key : {"GameTutorial", "Level1", "Level2", "ProfileSaved", "CutsceneShow"}) {
            prefs_.setInt(key, 1);
        }
        prefs_.setInt(game::M_StaticPrefStrings::No_of_Coins, 4321);
        // The store is filled and made current before the scene loads, so the menu starts with
        // this progress.
        engine::Preferences::setCurrent(&prefs_);
        input_ = &eng().addModule<engine::Input>();
        eng().scenes().registerScene(game::SceneManage::kMenuScene, "MainMenu", game::MenuScene::build);
        eng().scenes().loadNow(game::SceneManage::kMenuScene);
        step(30);
    }
    void TearDown() override {
        // The base class shuts down while prefs_ is still current. The pointer is cleared
        // afterwards because prefs_ dies with the fixture and must not stay reachable.
        DataFixture::TearDown();
        engine::Preferences::setCurrent(nullptr);
    }
    void back() {
        input_->script().pressKey(engine::Key::Escape);
        step(3);
    }
    bool promptShown() {
        // A panel that can't be found counts as closed, the same as an inactive one.
        const engine::Entity* panel = engine::Entity::find("PanelBg");
        return panel && panel->activeInHierarchy();
    }
    void tap(const char* name) {
        // A failed assertion leaves only this helper; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(nullptr, name), 1)) << name;
        step(4);
    }
    float timeScale() { return eng().time().timeScale(); }

    CountingPreferences prefs_;
    engine::Input* input_ = nullptr;
};

TEST_F(ExitPromptBuilderTest, EscapeInTheMenuOpensThePromptAndStayClosesIt) {
    ASSERT_FALSE(promptShown());
    back();
    EXPECT_TRUE(promptShown());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(logContains("Show Exit ad here"));
    tap("Btn_No");
    EXPECT_FALSE(promptShown());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    back();
    EXPECT_TRUE(promptShown()) << "the prompt opens again after STAY";
}

// A game controller's Back is the back key too.
TEST_F(ExitPromptBuilderTest, AControllersBackButtonOpensThePromptToo) {
    ASSERT_TRUE(eng().addModule<engine::GameControllers>().available());
    testing_support::VirtualPad pad;
    ASSERT_TRUE(pad.plugged());
    step(2);
    pad.button(SDL_CONTROLLER_BUTTON_BACK, true);
    step(3);
    // The button is held for three frames and then let go before the check, so neither holding nor
    // releasing it may close the prompt again.
    pad.button(SDL_CONTROLLER_BUTTON_BACK, false);
    step(3);
    EXPECT_TRUE(promptShown());
    tap("Btn_No");
    EXPECT_FALSE(promptShown());
}

TEST_F(ExitPromptBuilderTest, QuitEndsTheAppWithoutWritingAnythingAndKeepsTheProgress) {
    back();
    // Counted once the prompt is open, so writes made while loading the menu or opening the prompt
    // are left out.
    const int writesBefore = prefs_.writes;
    tap("Btn_Yes");
    EXPECT_TRUE(eng().quitRequested());
    eng().applicationQuit();
    EXPECT_EQ(prefs_.writes, writesBefore) << "quitting saves nothing of its own";
    EXPECT_EQ(prefs_.getInt(game::M_StaticPrefStrings::No_of_Coins, 0), 4321);
    EXPECT_EQ(prefs_.getInt("Level2", 0), 1);
}

} // namespace
