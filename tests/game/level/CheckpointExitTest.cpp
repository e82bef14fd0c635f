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
};

// Past a checkpoint, the player pauses and goes to the menu with the pause panel's button; the level
// played next starts at its own pad with a full clock, not at the old checkpoint.
TEST_F(CheckpointExitTest, PauseToMenuThenAnotherLevelStartsAtItsOwnPad) {
    play(1, kLeftLevel);
    // From here on the game runs as launched by a player: the menu is the way to the next level.
    game::LevelLauncher::requested.reset();
    ASSERT_TRUE(stepUntil(120.0, [] { return GameManagerScript::_lastLevelCheckPointActive; }))
        << "the autopilot drives past a checkpoint";
    game::UIController* hud = game::UIController::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game::ScreenTouch::tap(hud->PauseButton->getComponent<engine::Button>(), kFinger));
    // The pause brings an interstitial, which the autopilot closes as a player would.
    ASSERT_TRUE(stepUntil(20.0, [this] { return logContains("closed interstitial at 'house_pause'"); }));
    step(30);
    ASSERT_TRUE(game::ScreenTouch::shown(hud->PausePanel));
    ASSERT_TRUE(
        game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(hud->PausePanel.get(), "Menu"), kFinger));
    // A first launch asks for consent on the way to the menu.
    ASSERT_TRUE(stepUntil(30.0, [this] {
        if (const engine::Entity* dialog = engine::Entity::find("ConsentDialog")) {
            game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(dialog, "Yes"), kFinger);
        }
        return scene().buildIndex() == game::SceneManage::kMenuScene;
    })) << "the menu comes up";
    EXPECT_FALSE(GameManagerScript::checkpointactive);
    EXPECT_FALSE(GameManagerScript::_lastLevelCheckPointActive);
    EXPECT_EQ(GameManagerScript::checkpointpostion, engine::Vector3::zero());

    const std::size_t before = engine::Log::captured().size();
    play(1, kNextLevel, false);
    GameManagerScript* level = nullptr;
    ASSERT_TRUE(stepUntil(60.0, [&] {
        level = GameManagerScript::Instance();
        return level && level->gameStart;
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

} // namespace
