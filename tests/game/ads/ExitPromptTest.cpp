/*
 * Exercises two quit prompts that the Escape key opens, a plain one and an animated one. Both stop
 * the time while their panel is up, and both keep their first instance across scene loads. Key
 * presses go through the input module's script, so SetUp adds that module before a prompt is made.
 */
#include "game/ads/AppExitScript.h"
#include "game/ads/exit.h"

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

namespace {

class ExitPromptTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input_ = &eng().addModule<engine::Input>();
    }
    void back() {
        input_->script().pressKey(engine::Key::Escape);
        // The press is only scripted above; the prompt sees it in the frames stepped here.
        step(2);
    }
    float timeScale() { return eng().time().timeScale(); }
    engine::Entity& panel(const char* name) {
        engine::Entity& p = scene().createObject(name);
        p.setActive(false);
        return p;
    }

private:
    engine::Input* input_ = nullptr;
};

TEST_F(ExitPromptTest, TheBackKeyOpensTheQuitPromptAndNoResumesAFrameLater) {
    engine::Entity& bg = panel("PanelBg");
    auto& prompt = scene().createObject("AppExit").addComponent<game::AppExitScript>();
    prompt.PanelBg = &bg;
    back();
    EXPECT_TRUE(prompt.shown());
    EXPECT_TRUE(bg.activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(logContains("Show Exit ad here"));
    prompt.Btn_No();
    EXPECT_FALSE(bg.activeSelf());
    // The panel closes at once, but the time scale stays at 0 until the next frame, so the 1 can
    // be checked only after a step.
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    step();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    prompt.Btn_Yes();
    EXPECT_TRUE(eng().quitRequested());
}

TEST_F(ExitPromptTest, TheFirstPromptOfEachKindSurvivesLoadsAndCopiesGo) {
    auto& first = scene().createObject("AppExit").addComponent<game::AppExitScript>();
    auto& animated = scene().createObject("Exit").addComponent<game::exit>();
    // The load comes before the copies are made, so the instances they meet are ones that have
    // already survived a scene change.
    eng().scenes().loadNow(0);
    scene().createObject("AppExit2").addComponent<game::AppExitScript>();
    scene().createObject("Exit2").addComponent<game::exit>();
    step();
    EXPECT_EQ(game::AppExitScript::_instance.get(), &first);
    EXPECT_EQ(game::exit::_instance.get(), &animated);
    EXPECT_EQ(engine::Entity::find("AppExit2"), nullptr);
    EXPECT_EQ(engine::Entity::find("Exit2"), nullptr);
}

TEST_F(ExitPromptTest, TheAnimatedPromptClosesOnceAndCanOpenAgain) {
    engine::Entity& p = panel("ExitPanel");
    auto& prompt = scene().createObject("Exit").addComponent<game::exit>();
    prompt.ExitPanel = &p;
    back();
    EXPECT_TRUE(prompt.exitInProgress());
    EXPECT_TRUE(p.activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(logContains("Exit AD"));
    back();
    EXPECT_TRUE(p.activeSelf()) << "the back key does nothing while the prompt is up";
    prompt.exitclose();
    // Called again with no frame in between, as a double tap would do. Closing must not act as a
    // toggle.
    prompt.exitclose();
    EXPECT_FALSE(p.activeSelf()) << "a second close does not open it again";
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Closing has to end the exit in progress, or this press would be ignored like the one made
    // while the prompt was up.
    back();
    EXPECT_TRUE(p.activeSelf());
    prompt.exitclose();
    EXPECT_FALSE(p.activeSelf());
}

} // namespace
