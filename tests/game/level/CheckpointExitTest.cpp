#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/GameManagerScript.h"
#include "game/level/SceneManage.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using game::GameManagerScript;

constexpr std::int64_t kFinger = 30;
// Arcade levels whose first checkpoint lies a few hundred metres down the road.
constexpr int kLeftLevel = 8;
constexpr int kNextLevel = 3;
// The first Arcade level with a press, which the car meets past a checkpoint.
constexpr int kPressLevel = 13;
// A short level with a checkpoint early on.
constexpr int kShortLevel = 1;

class CheckpointExitTest : public testing_support::GameplayFixture {
protected:
    bool stepUntil(double seconds, const auto& done) {
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    // Waits for the menu scene, answering the consent a first launch asks for on the way there.
    bool reachMenu() {
        return stepUntil(30.0, [this] {
            if (const engine::Entity* dialog = engine::Entity::find("ConsentDialog")) {
                game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(dialog, "Yes"), kFinger);
            }
            return scene().buildIndex() == game::SceneManage::kMenuScene;
        });
    }

    static void expectNoCheckpoint() {
        EXPECT_FALSE(GameManagerScript::checkpointactive);
        EXPECT_FALSE(GameManagerScript::_lastLevelCheckPointActive);
        EXPECT_EQ(GameManagerScript::checkpointpostion, engine::Vector3::zero());
    }

    // The run loading after log line `before` comes down on its own start pad with a full clock.
    void expectStartAtOwnPad(std::size_t before) {
        GameManagerScript* level = nullptr;
        ASSERT_TRUE(stepUntil(60.0, [&] {
            level = GameManagerScript::Instance();
            return level && level->gameStart && loggedSince(before, "enableCarCamera");
        }));
        EXPECT_TRUE(loggedSince(before, "Setting CHopper position"));
        EXPECT_FALSE(loggedSince(before, "to checkpoint"));
        EXPECT_GT(level->M_timer, 179.0f) << "a fresh clock";
        const engine::Entity* car = GameManagerScript::Vehicle.get();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(level->startProb.get(), nullptr);
        EXPECT_LT(std::abs(car->transform().position().z - level->startProb->transform().position().z), 20.0f)
            << "set down on the start pad";
    }

    // On the way to the menu: it comes up with no checkpoint kept, and the level played next starts at
    // its own pad.
    void menuForgetsTheCheckpoint() {
        ASSERT_TRUE(reachMenu()) << "the menu comes up";
        expectNoCheckpoint();
        const std::size_t before = engine::Log::captured().size();
        play(1, kNextLevel, false);
        expectStartAtOwnPad(before);
    }

    bool passCheckpoint() {
        return stepUntil(120.0, [] { return GameManagerScript::_lastLevelCheckPointActive; });
    }
};

// Past a checkpoint, the player pauses and goes to the menu with the pause panel's button; the level
// played next starts at its own pad with a full clock, not at the old checkpoint.
TEST_F(CheckpointExitTest, PauseToMenuThenAnotherLevelStartsAtItsOwnPad) {
    play(1, kLeftLevel);
    // From here on the game runs as launched by a player: the menu is the way to the next level.
    game::LevelLauncher::requested.reset();
    ASSERT_TRUE(passCheckpoint()) << "the autopilot drives past a checkpoint";
    game::UIController* hud = game::UIController::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game::ScreenTouch::tap(hud->PauseButton->getComponent<engine::Button>(), kFinger));
    // The pause brings an interstitial, which the autopilot closes as a player would.
    ASSERT_TRUE(stepUntil(20.0, [this] { return logContains("closed interstitial at 'house_pause'"); }));
    step(30);
    ASSERT_TRUE(game::ScreenTouch::shown(hud->PausePanel));
    ASSERT_TRUE(
        game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(hud->PausePanel.get(), "Menu"), kFinger));
    menuForgetsTheCheckpoint();
}

// Past a checkpoint the car crashes twice (the first crash revives it there for free); from the failure
// panel the player goes to the menu, and the level played next starts at its own pad.
TEST_F(CheckpointExitTest, FailureToMenuThenAnotherLevelStartsAtItsOwnPad) {
    game::Autopilot* pilot = play(1, kPressLevel);
    pilot->watchHazards = false;
    game::LevelLauncher::requested.reset();
    ASSERT_TRUE(stepUntil(240.0, [] {
        const game::UIController* hud = game::UIController::Instance();
        return hud && game::ScreenTouch::shown(hud->_reloadAndmenubtn);
    })) << "the second crash ends on the failure panel, its revive offer run out";
    EXPECT_TRUE(logContains("RestartFromRevive")) << "the first crash revived at the checkpoint";
    const game::UIController* hud = game::UIController::Instance();
    ASSERT_TRUE(game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(hud->_reloadAndmenubtn.get(), "Menu"),
                                       kFinger));
    menuForgetsTheCheckpoint();
}

// Past a checkpoint the player finishes the level and taps "Next": the next level starts at its own pad.
TEST_F(CheckpointExitTest, NextLevelStartsAtItsOwnPad) {
    game::Autopilot* pilot = play(1, kShortLevel);
    ASSERT_TRUE(passCheckpoint());
    ASSERT_TRUE(stepUntil(240.0, [&] { return pilot->finished(); }));
    ASSERT_EQ(pilot->results().back().outcome, "completed");
    const game::UIController* hud = game::UIController::Instance();
    ASSERT_TRUE(stepUntil(20.0, [&] { return game::ScreenTouch::shown(hud->LevelCompleteP); }));
    step(60);
    const std::size_t before = engine::Log::captured().size();
    ASSERT_TRUE(game::ScreenTouch::tap(hud->_go_lvl_complete_loadNExtLvlbtn.get(), kFinger));
    expectStartAtOwnPad(before);
    EXPECT_EQ(GameManagerScript::_currLevelSelected, kShortLevel + 1);
}

// Past a checkpoint of one level, another level is started straight away (as the first-run flow and a
// launch for a chosen level do, without the menu): it starts at its own pad, not at the old checkpoint.
TEST_F(CheckpointExitTest, ADifferentLevelStartedDirectlyStartsAtItsOwnPad) {
    play(1, kLeftLevel);
    ASSERT_TRUE(passCheckpoint());
    const std::size_t before = engine::Log::captured().size();
    play(1, kNextLevel, false);
    expectStartAtOwnPad(before);
}

} // namespace
