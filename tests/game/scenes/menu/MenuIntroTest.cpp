/*
 * Loads the menu scene twice with the same preferences to compare a first launch with a later one.
 * The first plays the fly-through, which holds the menu back and stores a mark when it ends; the
 * second finds that mark and goes straight to the menu. The test is one long timeline, so its
 * waits add up and their order matters.
 */
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/level/SceneManage.h"
#include "game/menu/IntroductoryVideo.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/menu/MenuScene.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::IntroductoryVideo;
using game::M_MenuController;

// The real menu scene for a player who has played the tutorial and the first two levels.
class MenuIntroTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The cutscene mark is left unset here, which is what makes the first launch play the
        // fly-through.
        for (const char* key : {"GameTutorial", "Level1", "Level2", "ProfileSaved"}) {
            prefs().setInt(key, 1);
        }
        eng().scenes().registerScene(game::SceneManage::kMenuScene, "MainMenu", game::MenuScene::build);
    }
    void launch() {
        eng().scenes().loadNow(game::SceneManage::kMenuScene);
        step();
    }
    static bool shown(const char* name) {
        const engine::Entity* e = engine::Entity::find(name);
        return e && e->activeInHierarchy();
    }
    static bool menuRunning() {
        // Running means more than existing: the controller must be enabled and both its canvas and
        // its background camera active.
        const M_MenuController* m = M_MenuController::_instance.get();
        return m && m->isActiveAndEnabled() && m->_Canvas && m->_Canvas->entity().activeInHierarchy() &&
               m->_MenuBg_camera && m->_MenuBg_camera->entity().activeInHierarchy();
    }
    static bool faded() { return shown("FadeImage"); }
};

TEST_F(MenuIntroTest, TheFirstLaunchFliesThroughThePark_TheSecondGoesStraightToTheMenu) {
    launch();
    EXPECT_TRUE(shown("IntroductoryVideo"));
    EXPECT_TRUE(shown("MenuWorld"));
    EXPECT_FALSE(menuRunning()) << "the menu waits for the fly-through";
    simulate(1.0);
    EXPECT_TRUE(shown("IntroCamera"));
    const engine::Entity* ferris = engine::Entity::find("FerrisRig");
    ASSERT_NE(ferris, nullptr);
    EXPECT_TRUE(ferris->findChild("Camera")->activeInHierarchy())
        << "the first shot circles the ferris wheel";
    EXPECT_TRUE(logContains("playCutsceneSound::: True"));
    // With the second above, 15.5 seconds have now passed, enough for the fly-through to end.
    simulate(14.5);
    EXPECT_FALSE(shown("IntroductoryVideo"));
    EXPECT_TRUE(logContains("playCutsceneSound::: False"));
    EXPECT_EQ(prefs().getInt(IntroductoryVideo::kCutsceneShow, 0), 1);
    step();
    EXPECT_TRUE(menuRunning());
    simulate(2.0);
    EXPECT_FALSE(faded()) << "the last fade clears over the menu";

    // The log is started afresh, or the first launch's cutscene lines would still be found after
    // the second.
    engine::Log::stopCapture();
    engine::Log::startCapture();
    launch();
    EXPECT_FALSE(shown("IntroductoryVideo")) << "seen once, it is skipped";
    EXPECT_FALSE(logContains("playCutsceneSound"));
    step();
    EXPECT_TRUE(menuRunning());
    EXPECT_FALSE(faded());
}

} // namespace
