/*
 * Checks that the camera state animator and the state-driven camera agree on which view is live. A
 * level is started, then the animator is driven either through its bools or by entering a state by
 * name, and the live child is read after the scene has stepped.
 */
#include "engine/anim/Animator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/FindObject.h"
#include "game/level/GameManagerScript.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

class GameplayCamerasTest : public testing_support::GameplayFixture {};

// The level controller's camera states pick the view the car is seen through.
TEST_F(GameplayCamerasTest, EachCameraStateShowsItsView) {
    play(1, 1, false);
    game::GameManagerScript& level = *game::GameManagerScript::Instance();
    auto* states = engine::findObjectOfType<engine::StateDrivenCamera>();
    ASSERT_NE(states, nullptr);
    engine::Animator& animator = *level.cameraStateAnimator;
    step();
    EXPECT_EQ(states->liveChild(), level.CarVirtualCamera.get()) << "the chase view at rest";

    struct Case {
        const char* parameter;
        engine::VirtualCamera* view;
    };
    // bool of the animator | the view it shows
    const Case cases[] = {{"sidepose", level.sideposeCamera.get()},
                          {"depth", level.cameradepth.get()},
                          {"hight", level.cameraHight.get()},
                          {"LeftSide", level.LeftSide.get()},
                          {"InAir", level.cameraHight.get()}};
    // Each bool is cleared again and the chase view confirmed, so every case starts from rest.
    // "hight" and "InAir" are separate bools that lead to the same camera.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        animator.setBool(c.parameter, true);
        step(2);
        EXPECT_EQ(states->liveChild(), c.view);
        animator.setBool(c.parameter, false);
        step(2);
        EXPECT_EQ(states->liveChild(), level.CarVirtualCamera.get());
    }

    for (const auto& [state, view] : {std::pair{"roundedpathcam", level.RoundedpathCamera.get()},
                                      std::pair{"RoundedProbNew", level.RoundedProb2.get()},
                                      std::pair{"Complete", level.CompleteVirtualCamera.get()}}) {
        SCOPED_TRACE(state);
        // These states are entered directly, without a bool and without returning to the chase
        // view in between. The steps let the camera pick up the new state before it is read.
        animator.play(state);
        step(2);
        EXPECT_EQ(states->liveChild(), view);
    }
}

} // namespace
