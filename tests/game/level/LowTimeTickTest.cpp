/*
 * Checks that the tick object is switched on by a low level clock and off by the end of the run.
 * The running() helper loads the scene, sets the clock and then starts the level; the tests
 * simulate time and read the tick's active flag.
 */
#include "game/level/LowTimeTick.h"

#include "engine/audio/AudioSource.h"
#include "game/level/GameManagerScript.h"
#include "support/GameplaySceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::GameManagerScript;

class LowTimeTickTest : public testing_support::GameplaySceneFixture {
protected:
    // A running level whose clock shows `clock` at GO, with the tick and its keeper beside it.
    Entity& running(float clock) {
        GameManagerScript& g = load();
        Entity& tick = scene().createObject("TimerTick");
        // Starting switched off, the tick can be found active later just because something turned
        // it on.
        tick.setActive(false);
        g.timerTickSound = &tick;
        scene().createObject("Keeper").addComponent<game::LowTimeTick>();
        g.M_timer = clock;
        g.gameStart = true;
        return tick;
    }
};

TEST_F(LowTimeTickTest, TheTickStartsWhenTheLevelClockDropsBelowTwentyThreeSeconds) {
    struct Case {
        float clock;
        double after;
        bool ticking;
    };
    // 23.5 less 0.3 is 23.2, still above the limit; less 0.8 it is 22.7, below it.
    for (const Case c : {Case{23.5f, 0.3, false}, Case{23.5f, 0.8, true}, Case{60.0f, 5.0, false}}) {
        SCOPED_TRACE(c.clock);
        Entity& tick = running(c.clock);
        simulate(c.after);
        EXPECT_EQ(tick.activeSelf(), c.ticking) << c.after << " s after GO";
        EXPECT_NEAR(gm().Level_clockTime, gm().M_timer, 0.05f);
    }
}

TEST_F(LowTimeTickTest, TheTickStopsWhenTheRunEnds) {
    // Half a second brings 23.2 down to 22.7, so the tick is on before the run ends.
    Entity& tick = running(23.2f);
    simulate(0.5);
    ASSERT_TRUE(tick.activeSelf());
    gm().ended = true;
    step();
    EXPECT_FALSE(tick.activeSelf());
}

} // namespace
