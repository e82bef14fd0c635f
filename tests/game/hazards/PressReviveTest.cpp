#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/hazards/CarHurdleGpCrush.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/vehicle/Catapult.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::GameManagerScript;

// The first Arcade level with a press, passed its checkpoint before the press.
constexpr int kPressLevel = 13;
constexpr double kUntilTheCrash = 120.0;
constexpr double kRestOfTheLevel = 200.0;

class PressReviveTest : public testing_support::GameplayFixture {
protected:
    // Steps until the level controller of a new scene load is up (the old one is replaced).
    GameManagerScript* nextRun(const GameManagerScript* old, double seconds) {
        for (long long i = 0; i < static_cast<long long>(seconds * 60.0); ++i) {
            step();
            GameManagerScript* now = GameManagerScript::Instance();
            if (now && now != old) {
                return now;
            }
        }
        return nullptr;
    }
};

// An Arcade run that drives into a press after a checkpoint is revived for free at that checkpoint: the
// helicopter lowers the car there, the clock is the one stored when the checkpoint was passed, there is
// no slingshot to pull on the start pad far behind, and the car drives on to finish the level.
TEST_F(PressReviveTest, ACrashIntoAPressRevivesAtTheCheckpointWithItsClock) {
    game::Autopilot* pilot = play(1, kPressLevel);
    pilot->watchHazards = false;
    const GameManagerScript* first = GameManagerScript::Instance();
    ASSERT_NE(first, nullptr);
    const auto* press = engine::findObjectOfType<game::CarHurdleGpCrush>();
    ASSERT_NE(press, nullptr);
    const float pressZ = press->crusher->transform().position().z;

    GameManagerScript* revived = nextRun(first, kUntilTheCrash);
    ASSERT_NE(revived, nullptr) << "the crash revives the run";
    EXPECT_TRUE(logContains("RestartFromRevive"));
    const engine::Vector3 at = GameManagerScript::checkpointpostion;
    ASSERT_NE(at, engine::Vector3::zero());
    EXPECT_LT(at.z, pressZ) << "the checkpoint passed lies before the press";
    EXPECT_FLOAT_EQ(revived->M_timer, GameManagerScript::M_time_lastCheckPoint);
    EXPECT_LT(revived->M_timer, 180.0f);
    EXPECT_EQ(engine::findObjectOfType<game::Catapult>(true), nullptr);

    pilot->watchHazards = true;
    for (int i = 0; i < 60 * 60 && !revived->gameStart; ++i) {
        step();
    }
    ASSERT_TRUE(revived->gameStart);
    const engine::Entity* car = GameManagerScript::Vehicle.get();
    ASSERT_NE(car, nullptr);
    EXPECT_LT(std::abs(car->transform().position().z - at.z), 10.0f) << "set down at the checkpoint";
    step(2);
    EXPECT_GE(car->getComponent<engine::RigidBody>()->velocity().z,
              GameManagerScript::kReviveLaunchSpeed - 1.0f)
        << "it leaves the checkpoint at a slingshot's speed, not from rest";

    runUntilDone(*pilot, kRestOfTheLevel);
    ASSERT_FALSE(pilot->results().empty());
    const game::LevelResult r = pilot->results().back();
    EXPECT_EQ(r.outcome, "completed") << r.reason;
    EXPECT_LT(r.clockLeft, GameManagerScript::M_time_lastCheckPoint);
}

// The free revive is spent: the next crash shows the failure panel with the video revive live (a
// checkpoint was passed) and its ring running down; when it is full the offer slides away and the
// restart and menu buttons take its place.
TEST_F(PressReviveTest, ASecondCrashOffersTheReviveUntilItsRingIsFull) {
    game::Autopilot* pilot = play(1, kPressLevel);
    pilot->watchHazards = false;
    GameManagerScript* revived = nextRun(GameManagerScript::Instance(), kUntilTheCrash);
    ASSERT_NE(revived, nullptr);
    const game::UIController* hud = game::UIController::Instance();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 60 * 120 && !hud->LevelFailedP->activeInHierarchy(); ++i) {
        step();
    }
    ASSERT_TRUE(hud->LevelFailedP->activeInHierarchy()) << "no second free revive";
    EXPECT_EQ(GameManagerScript::Instance(), revived);
    ASSERT_TRUE(hud->revivebtn);
    EXPECT_TRUE(hud->revivebtn->interactable);
    EXPECT_TRUE(hud->revivebtn->entity().activeInHierarchy());
    EXPECT_FALSE(hud->_reloadAndmenubtn->activeSelf());
    const auto* ring = hud->LevelFailedP->findDescendant("ReviveTimer")->getComponent<engine::UiImage>();
    simulate(1.0);
    EXPECT_GT(ring->fillAmount, 0.0f);
    EXPECT_LT(ring->fillAmount, 1.0f);
    simulate(5.0);
    EXPECT_FALSE(hud->revivebtn->entity().activeInHierarchy());
    EXPECT_TRUE(hud->_reloadAndmenubtn->activeSelf());
}

} // namespace
