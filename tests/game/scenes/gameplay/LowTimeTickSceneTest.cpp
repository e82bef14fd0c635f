#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::GameManagerScript;

class LowTimeTickSceneTest : public testing_support::GameplayFixture {};

// The level's tick is the one object named "TimerTick": the level, the HUD's pause and the end
// sequences reach the same looping tick, which starts as the clock runs low and stops at the end.
TEST_F(LowTimeTickSceneTest, TheLevelTicksThroughItsLastSecondsAndStopsAtTheEnd) {
    play(1, 1, false);
    GameManagerScript& level = *GameManagerScript::Instance();
    engine::Entity* tick = level.timerTickSound.get();
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->name(), "TimerTick");
    EXPECT_EQ(level.uiController()->TimerTick.get(), tick);
    EXPECT_FALSE(tick->activeSelf());
    auto* audio = tick->getComponent<engine::AudioSource>();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->loop());
    EXPECT_EQ(audio->clip(), engine::ClipLibrary::get("TimerTick"));

    // As a checkpoint restart with little time left would: the clock starts low.
    level.M_timer = 23.5f;
    for (int frame = 0; frame < 60 * 30 && !level.gameStart; ++frame) {
        step();
    }
    ASSERT_TRUE(level.gameStart);
    EXPECT_FALSE(tick->activeSelf());
    simulate(1.0);
    EXPECT_TRUE(tick->activeSelf());
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(engine::Entity::find("TimerTick"), tick) << "another object takes the tick's name";
    simulate(23.0);
    EXPECT_TRUE(level.ended) << "the clock ran out";
    EXPECT_FALSE(tick->activeSelf());
}

} // namespace
