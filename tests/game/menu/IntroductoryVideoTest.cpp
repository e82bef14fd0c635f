#include "game/menu/IntroductoryVideo.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiImage.h"
#include "game/level/FlowManager.h"
#include "game/rewards/Tutorial.h"
#include "game/scenes/menu/IntroductoryVideoBuilder.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

namespace {

using game::IntroductoryVideo;

// The fly-through as the menu scene builds it, with stand-ins for the objects it hands over to.
class IntroductoryVideoTest : public testing_support::DataFixture {
protected:
    void build() {
        for (engine::Entity** slot : {&flow_, &daily_, &menuCamera_}) {
            *slot = &scene().createObject("HandOver");
            (*slot)->setActive(false);
        }
        video_ = &game::IntroductoryVideoBuilder::build(scene());
        video_->flowManager = flow_;
        video_->dailyReward = daily_;
        video_->MMCamera = menuCamera_;
        step();
    }
    // Looks at the whole parent chain, so a camera below a switched-off rig does not count as
    // live. An unset camera counts as not live either.
    bool live(const IntroductoryVideo::Rig& rig) { return rig.camera && rig.camera->activeInHierarchy(); }
    engine::Entity* flow_ = nullptr;
    engine::Entity* daily_ = nullptr;
    engine::Entity* menuCamera_ = nullptr;
    IntroductoryVideo* video_ = nullptr;
};

TEST_F(IntroductoryVideoTest, TheFirstLaunchPlaysThreeShotsThenHandsOverByTheTutorialFlag) {
    struct Case {
        int tutorialDone;
        bool toMenu;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.tutorialDone);
        // Zero means not yet seen. It is written again for the second case because the first run
        // ends by storing 1.
        prefs().setInt(IntroductoryVideo::kCutsceneShow, 0);
        game::Tutorial::Game_tutorial(c.tutorialDone);
        build();
        EXPECT_EQ(game::FlowManager::isTutorialLevel, c.tutorialDone == 0);
        simulate(1.0);
        EXPECT_TRUE(live(video_->FerrisRig));
        // The times add up to 5.5, 10.5, 14.6 and 15.0 seconds. The checks lie on either side of
        // the shot changes and the end, not exactly on them.
        simulate(4.5); // 5.5 s
        EXPECT_FALSE(live(video_->FerrisRig));
        EXPECT_TRUE(live(video_->TrackRig));
        simulate(5.0); // 10.5 s
        EXPECT_FALSE(live(video_->TrackRig));
        EXPECT_TRUE(live(video_->CarRig));
        EXPECT_TRUE(video_->FadeImage->entity().activeSelf()) << "the screen is black between shots";
        simulate(4.1); // 14.6 s
        EXPECT_TRUE(video_->entity().activeSelf());
        simulate(0.4); // 15.0 s
        EXPECT_FALSE(video_->entity().activeSelf());
        EXPECT_EQ(daily_->activeSelf(), c.toMenu);
        EXPECT_EQ(menuCamera_->activeSelf(), c.toMenu);
        EXPECT_EQ(flow_->activeSelf(), !c.toMenu);
        EXPECT_EQ(prefs().getInt(IntroductoryVideo::kCutsceneShow, 0), 1);
        // The video's own entity is already inactive at this point, yet the last fade still has to
        // finish and remove its image.
        simulate(2.0);
        EXPECT_FALSE(video_->FadeImage->entity().activeSelf()) << "the last fade clears over the menu";
        // The second case builds into a newly loaded scene, and build() renews the pointers to the
        // objects of the first.
        eng().scenes().loadNow(0);
    }
}

TEST_F(IntroductoryVideoTest, OnceSeenItHandsOverAtOnce) {
    prefs().setInt(IntroductoryVideo::kCutsceneShow, 1);
    // With the levels and the tutorial also marked as done, the handover leads to the menu side,
    // so the daily reward comes on and the flow stays off.
    game::FlowManager::Level1(1);
    game::FlowManager::Level2(1);
    game::Tutorial::Game_tutorial(1);
    build();
    EXPECT_FALSE(video_->entity().activeSelf());
    EXPECT_FALSE(live(video_->FerrisRig));
    EXPECT_TRUE(daily_->activeSelf());
    EXPECT_FALSE(flow_->activeSelf());
    EXPECT_FALSE(video_->FadeImage->entity().activeInHierarchy()) << "no black left over the menu";
}

} // namespace
