#include "game/ui/FadePanel.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/level/FlowManager.h"
#include "game/level/LevelSetting.h"
#include "game/rewards/Tutorial.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

class FadePanelTest : public testing_support::DataFixture {};

TEST_F(FadePanelTest, TheModeAndTheTutorialFlagsPickTheFade) {
    struct Case {
        int mode;
        bool tutorialLevel;
        int cutscene;
        bool failed;
        int tutorialDone;
        bool fades;
        float alpha;
    };
    // mode tutorial cutscene failed done  fades  alpha at the end
    const Case cases[] = {
        {2, false, 0, false, 0, true, 0.0f},  // an ordinary level lifts the black
        {3, false, 0, false, 0, false, 1.0f}, // Challenge keeps it for its objectives pop-up
        {1, true, 0, false, 0, true, 0.0f},   // the tutorial's first run
        {1, true, 1, false, 1, true, 1.0f},   // after the tutorial's cut-scene: fades to black
        {1, true, 1, false, 0, false, 1.0f},  // cut-scene seen, tutorial not done: left alone
        {1, true, 1, true, 0, true, 0.0f},    // restarted after a failure
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " cutscene " << c.cutscene << " failed "
                                          << c.failed << " done " << c.tutorialDone);
        game::LevelSetting::ModeNo = c.mode;
        game::FlowManager::isTutorialLevel = c.tutorialLevel;
        game::FlowManager::TutorialFailed = c.failed;
        game::Tutorial::tutorial_Cutscene(c.cutscene);
        game::Tutorial::Game_tutorial(c.tutorialDone);

        engine::UiBuilder panel = engine::UiBuilder::canvas(scene(), "Canvas").child("FadePanel");
        panel.go().setActive(false);
        engine::UiImage& image = *panel.child("Black").stretch().color(engine::Color::white()).lastImage();
        panel.go().addComponent<game::FadePanel>().FadeSpeed = 0.5f;
        panel.go().setActive(true);
        simulate(0.2);
        EXPECT_TRUE(panel.go().activeSelf()) << "the fade waits a moment";
        simulate(0.8);
        EXPECT_EQ(panel.go().activeSelf(), !c.fades);
        EXPECT_FLOAT_EQ(image.alpha(), c.alpha);
        eng().scenes().loadNow(0);
    }
}

} // namespace
