#include "engine/anim/Animator.h"
#include "game/level/GameManagerScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

// A level, the view bool its trigger sets, the view that shows and a log line it leaves, if any.
struct TrackView {
    int level;
    const char* parameter;
    const char* view;
    const char* logLine;
};

class TrackViewsTest : public testing_support::GameplayFixture,
                       public testing::WithParamInterface<TrackView> {
protected:
    engine::Animator& views() { return *GameManagerScript::Instance()->cameraStateAnimator; }

    // Steps until the view animator's `parameter` reads `on`, for at most `seconds`.
    bool stepUntil(const char* parameter, bool on, double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            step();
            if (views().getBool(parameter) == on) {
                return true;
            }
        }
        return false;
    }
};

// Driven by the autopilot, the player's car runs through a track's view trigger: it turns its view on as
// the car enters and the chase view comes back further on.
TEST_P(TrackViewsTest, ATracksViewTriggerSwitchesTheViewAsTheCarDrivesThrough) {
    const TrackView& c = GetParam();
    ASSERT_NE(play(1, c.level), nullptr);
    EXPECT_FALSE(views().getBool(c.parameter));
    ASSERT_TRUE(stepUntil(c.parameter, true, 150.0)) << "the car reaches the trigger";
    EXPECT_TRUE(c.logLine == nullptr || logContains(c.logLine));
    step(2);
    EXPECT_EQ(views().currentStateName(), c.view);
    ASSERT_TRUE(stepUntil(c.parameter, false, 20.0)) << "the view goes off again";
    step(2);
    EXPECT_EQ(views().currentStateName(), "stop");
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackViewsTest,
                         testing::Values(TrackView{2, "InAir", "In Air", "CameraForBridge"}, // camera bridge
                                         TrackView{12, "sidepose", "side", nullptr},         // long gap
                                         TrackView{14, "LeftSide", "LeftSide", nullptr}));   // fire road

} // namespace
