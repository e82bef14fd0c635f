/*
 * Lets a car stand in a rotate hint's trigger for ten seconds and records how far the world slows
 * down. The stored "Shown" value decides the outcome: at 0 the hint slows time, ends by itself and
 * stores 2; at 2 it does nothing but log the value it read. The two cases share one scene and the
 * static showRotateTutorial flag, so both are set up and cleaned up by hand.
 */
#include "game/rewards/TutorialPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Preferences.h"
#include "game/level/UIController.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A car standing in a rotate hint's trigger from the first physics step.
class TutorialPointTest : public testing_support::CarComponentFixture {
protected:
    engine::Entity& place() {
        engine::Entity& point = scene().createObject("TutorialPoint");
        auto& box = point.addComponent<engine::BoxCollider>();
        // The box is large enough for the standing car to be inside it from the start, without
        // driving in.
        box.setSize({30.0f, 40.0f, 10.0f});
        box.setIsTrigger(true);
        point.addComponent<game::TutorialPoint>();
        ground();
        return car();
    }
};

TEST_F(TutorialPointTest, TheFirstPassSlowsTheWorldOnceAndAShownHintStaysQuiet) {
    struct Case {
        int shown;
        bool slows;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        engine::Preferences::current().setInt("Shown", c.shown);
        game::UIController::showRotateTutorial = true;
        // Capture starts anew for each case; the second expects the hint's messages to be absent,
        // and those of the first would spoil that.
        engine::Log::startCapture();
        engine::Entity& driven = place();
        float slowest = 1.0f;
        for (int frame = 0; frame < 60 * 10; ++frame) {
            step();
            // The slow-down is over when the loop ends, so the lowest scale has to be caught frame
            // by frame.
            slowest = std::min(slowest, eng().time().timeScale());
        }
        EXPECT_TRUE(logContains("prefffxx" + std::to_string(c.shown)));
        EXPECT_EQ(logContains("start rotate tutorial"), c.slows);
        EXPECT_EQ(logContains("TurnOffTutorial"), c.slows);
        EXPECT_EQ(slowest < 0.2f, c.slows) << slowest;
        EXPECT_FLOAT_EQ(eng().time().timeScale(), 1.0f);
        EXPECT_EQ(engine::Preferences::current().getInt("Shown", 0), 2);
        EXPECT_EQ(game::UIController::showRotateTutorial, !c.slows);
        // Removed by name before the next place() builds a new set; a trigger left over would act
        // on the next car too. The step lets the removal take effect.
        for (const char* name : {"TutorialPoint", "Ground"}) {
            engine::destroy(engine::Entity::find(name));
        }
        engine::destroy(&driven);
        step();
    }
}

} // namespace
