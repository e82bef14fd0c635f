/*
 * Runs the start-up scene with null audio and rendering and checks what comes up, and when, for
 * given saved preferences: splash, consent dialog, loading bar, menu or level. Three tests enter
 * through launch(), which registers the menu, writes the preferences and only then loads scene 0.
 * The last one loads the scene itself, because it varies whether a menu is registered. Simulated
 * time drives the rest, and the helpers look entities up by name afresh on each call.
 */
#include "game/scenes/startup/StartUpScene.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/ConsentScript.h"
#include "game/level/SceneManage.h"
#include "game/menu/SplashScreen.h"
#include "game/scenes/LevelLauncher.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ConsentScript;
using game::SplashScreen;

// The real start-up scene with an empty stand-in for the menu scene at index 1.
class StartUpSceneTest : public testing_support::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        eng().addModule<engine::Input>();
        eng().addModule<engine::Audio>(engine::AudioBackend::Null);
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        eng().addModule<engine::UiSystem>();
        // The start-up scene alone: each test decides whether a menu scene exists.
        eng().scenes().registerScene(game::SceneManage::kStartUpScene, "StartUp", game::StartUpScene::build);
    }
    void addMenu() {
        eng().scenes().registerScene(1, "MainMenu", [](engine::Scene&) {});
    }
    // An answered consent is stored as 1 under kShowConsent, which is the reverse of what the
    // key's name suggests. Both preferences are written before the load so that the scene starts
    // with them in place.
    void launch(bool splashSeen, bool consentAnswered) {
        addMenu();
        prefs().setInt(SplashScreen::kSplashSeen, splashSeen ? 1 : 0);
        prefs().setInt(ConsentScript::kShowConsent, consentAnswered ? 1 : 0);
        eng().scenes().loadNow(0);
        step();
    }
    const std::string& sceneName() { return eng().scenes().activeSceneName(); }
    engine::Entity* find(const char* name) {
        for (const auto& root : scene().roots()) {
            if (root->name() == name) {
                return root.get();
            }
            if (engine::Entity* go = root->findDescendant(name)) {
                return go;
            }
        }
        return nullptr;
    }
    // A name that is not found counts as not shown, so EXPECT_FALSE(shown(...)) holds for a
    // missing entity as well as for an inactive one.
    bool shown(const char* name) {
        engine::Entity* go = find(name);
        return go && go->activeInHierarchy();
    }
    // The lookup is not checked for null, so this may be called only while the start-up scene is
    // still active.
    float barFill() { return find("SplashScreen")->getComponent<SplashScreen>()->FillImage->fillAmount; }
    void tap(const char* button) { find(button)->getComponent<engine::Button>()->click(); }
};

TEST_F(StartUpSceneTest, ASecondLaunchSkipsTheSplashAndTheBarTakesFourSecondsForAnInstantLoad) {
    launch(true, true);
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(shown("Loading")) << "no splash, no consent wait";
    simulate(2.0);
    EXPECT_NEAR(barFill(), 0.5f, 0.02f) << "the stand-in menu was ready after three frames";
    // 2.0 + 1.9 = 3.9 seconds is just short of the four the bar takes; the next 0.2 brings it to
    // 4.1 and past the switch to the menu.
    simulate(1.9);
    EXPECT_EQ(sceneName(), "StartUp");
    simulate(0.2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(StartUpSceneTest, TheConsentDialogHoldsTheSplashOfAFirstLaunch) {
    launch(false, false);
    simulate(5.0);
    EXPECT_TRUE(shown("ConsentDialog"));
    EXPECT_FALSE(shown("Splash"));
    EXPECT_EQ(eng().time().timeScale(), 0.0f) << "the world waits for the answer";
    tap("Yes");
    step(2);
    EXPECT_TRUE(shown("Splash"));
    EXPECT_FALSE(shown("ConsentDialog"));
    // The five seconds spent behind the dialog do not count towards the splash: it is still up 5.9
    // seconds after the answer and gone by 6.1.
    simulate(5.9);
    EXPECT_TRUE(shown("Splash"));
    simulate(0.2);
    EXPECT_FALSE(shown("Splash"));
    EXPECT_TRUE(shown("Loading"));
    EXPECT_EQ(prefs().getInt(SplashScreen::kSplashSeen, 0), 1);
    simulate(4.2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

TEST_F(StartUpSceneTest, ADialogDeclinedLastTimeKeepsTheMenuWaitingUntilItIsAnswered) {
    launch(true, false);
    // Six seconds outlast the four-second bar, so the full bar shows that loading ran on under the
    // dialog and that only the missing answer holds the scene.
    simulate(6.0);
    EXPECT_NEAR(barFill(), 1.0f, 1e-4f);
    EXPECT_EQ(sceneName(), "StartUp") << "the dialog would vanish with the scene unanswered";
    tap("Decline");
    step(2);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_TRUE(ConsentScript::showConsent()) << "declined again: asked again next time";
}

TEST_F(StartUpSceneTest, ALevelAskedForOrAMissingMenuGoesStraightToTheLevel) {
    struct Case {
        bool menuRegistered;
        bool requested;
        bool toLevel;
    };
    // menu   requested  to the level
    const Case cases[] = {
        {false, false, true}, {false, true, true}, {true, true, true}, {true, false, false}};
    // A menu registered in one pass stays registered for the next, so the two cases without a menu
    // have to come first. The level is expected when there is no menu or when one was requested,
    // which leaves only the fourth case going to the splash.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "menu " << c.menuRegistered << " requested " << c.requested);
        if (c.menuRegistered) {
            addMenu();
        }
        // The request is static and outlives a pass, so it is cleared before each case.
        game::LevelLauncher::requested.reset();
        if (c.requested) {
            game::LevelLauncher::requested = game::LevelLauncher::Choice{2, 3};
        }
        EXPECT_EQ(game::StartUpScene::goesStraightToALevel(), c.toLevel);
        eng().scenes().loadNow(0);
        EXPECT_EQ(find("LevelLauncher") != nullptr, c.toLevel);
        EXPECT_EQ(find("SplashScreen") != nullptr, !c.toLevel);
        EXPECT_NE(engine::Entity::find("EconomyManager"), nullptr) << "kept across loads";
    }
}

} // namespace
