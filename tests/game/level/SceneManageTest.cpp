/*
 * Tests the static scene switches and the state they carry over. A switch is only requested by the
 * call and takes effect when the frame ends, so most tests call step() before reading the scene
 * name. What differs between the entry points is which static flags of GameManagerScript and
 * M_MenuController they change on the way.
 */
#include "game/level/SceneManage.h"
#include "engine/core/Engine.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/menu/M_MenuController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;
using game::M_MenuController;
using game::SceneManage;

// Scenes 0 and 1 stand in for start-up and menu; 2 is an empty gameplay scene.
class SceneManageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng().scenes().registerScene(1, "MainMenu", [](engine::Scene&) {});
        eng().scenes().registerScene(2, "Gameplay", [](engine::Scene&) {});
        // Starts in the menu, so arriving in "Gameplay" is a visible change of scene.
        eng().scenes().loadNow(1);
    }
    const std::string& sceneName() { return eng().scenes().activeSceneName(); }
};

TEST_F(SceneManageTest, LoadingGameplayReArmsTheAutomaticRevive) {
    GameManagerScript::OneExtraRevive = false;
    GameManagerScript::checkpointactive = true;
    SceneManage::loadGameplay();
    EXPECT_EQ(sceneName(), "MainMenu"); // the switch waits for the end of the frame
    step();
    EXPECT_EQ(sceneName(), "Gameplay");
    EXPECT_TRUE(GameManagerScript::OneExtraRevive);
    EXPECT_TRUE(GameManagerScript::checkpointactive); // a checkpoint restart goes through here
}

// Runs from both values because the menu flag is inverted, not set: true becomes false and false
// becomes true. Unlike loadGameplay(), this path leaves OneExtraRevive as it was.
TEST_F(SceneManageTest, RestartDropsTheCheckpointRestartAndFlipsTheMenuFlag) {
    for (const bool fromMenu : {true, false}) {
        GameManagerScript::OneExtraRevive = false;
        GameManagerScript::checkpointactive = true;
        M_MenuController::comingFromMainMenu = fromMenu;
        // Starts a new capture on each pass, so the log line of the first restart cannot satisfy
        // the second check.
        engine::Log::startCapture();
        SceneManage::RestartGameplay();
        step();
        EXPECT_EQ(sceneName(), "Gameplay");
        EXPECT_FALSE(GameManagerScript::checkpointactive);
        EXPECT_EQ(M_MenuController::comingFromMainMenu, !fromMenu);
        EXPECT_FALSE(GameManagerScript::OneExtraRevive);
        EXPECT_TRUE(logContains("RestartGameplay"));
    }
}

TEST_F(SceneManageTest, TheMenuIsReachedThroughTheStartUpScene) {
    eng().scenes().loadNow(2);
    SceneManage::loadMainMenu();
    step();
    // "Test" is neither of the two scenes registered above, so the call did not go straight to
    // "MainMenu".
    EXPECT_EQ(sceneName(), "Test");
    EXPECT_TRUE(logContains("loadMainMenu"));
}

// A second SceneManage in the same scene does not replace the first. When the scene is unloaded
// the shared reference reads as null instead of dangling, which lets the next scene's loader take
// its place.
TEST_F(SceneManageTest, TheFirstLoaderOfAScenePersistsUntilItsSceneGoes) {
    SceneManage& first = scene().createObject("SceneManage").addComponent<SceneManage>();
    scene().createObject("SceneManage2").addComponent<SceneManage>();
    EXPECT_EQ(SceneManage::_instance.get(), &first);
    eng().scenes().loadNow(2);
    EXPECT_EQ(SceneManage::_instance.get(), nullptr);
    SceneManage& next = scene().createObject("SceneManage").addComponent<SceneManage>();
    EXPECT_EQ(SceneManage::_instance.get(), &next);
}

TEST_F(SceneManageTest, NextLevelSpawnsTheControllersLevelInAFreshScene) {
    // The two level numbers differ on purpose: the result 7 shows that the controller's number is
    // copied over InstantiateLevel's, not that 6 was counted up.
    GameManagerScript::_currLevelSelected = 7;
    game::InstantiateLevel::SelectedLevel = 6;
    GameManagerScript::checkpointactive = true;
    game::InstantiateLevel::LoadNextLevel();
    step();
    EXPECT_EQ(game::InstantiateLevel::SelectedLevel, 7);
    EXPECT_EQ(sceneName(), "Gameplay");
    EXPECT_FALSE(GameManagerScript::checkpointactive);
}

} // namespace
