#include "engine/core/FindObject.h"
#include "engine/render/Camera.h"
#include "game/hazards/coins.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double kLevelRun = 60.0;

class PickupsPlayTest : public testing_support::GameplayFixture {
protected:
    static int coinsOnTheTrack() {
        int n = 0;
        for (const auto* c : engine::findObjectsOfType<game::coins>()) {
            n += c->_type == 0 ? 1 : 0;
        }
        return n;
    }
};

// In the real level the first coin taken rises out through the top of the view, towards the HUD's
// counters, rather than being overtaken by the car and left behind the camera.
TEST_F(PickupsPlayTest, ACollectedCoinFliesOutThroughTheTopOfTheView) {
    play(1, 1);
    const game::UIController& hud = *game::UIController::Instance();
    for (long long i = 0; i < static_cast<long long>(kLevelRun * 60.0) && hud._LvlCoins == 0; ++i) {
        step();
    }
    game::coins* flying = nullptr;
    for (auto* c : engine::findObjectsOfType<game::coins>()) {
        flying = c->collected() ? c : flying;
    }
    ASSERT_NE(flying, nullptr) << "the autopilot drives through a coin";
    const engine::Ref<engine::Entity> coin = &flying->entity();
    bool leftThroughTheTop = false;
    while (coin && !leftThroughTheTop) {
        const engine::Vector3 v = engine::Camera::main()->worldToViewportPoint(coin->transform().position());
        ASSERT_GT(v.z, 0.0f) << "the coin fell behind the camera";
        leftThroughTheTop = v.y >= 1.0f;
        step();
    }
    EXPECT_TRUE(leftThroughTheTop);
}

// The coins lie where the car drives: a clean run of the first level takes most of them.
TEST_F(PickupsPlayTest, ACleanRunTakesMostOfTheCoins) {
    game::Autopilot* pilot = play(1, 1);
    const int available = coinsOnTheTrack();
    ASSERT_GT(available, 0);
    runUntilDone(*pilot, kLevelRun);
    ASSERT_FALSE(pilot->results().empty());
    EXPECT_GE(pilot->results().front().levelCoins * 3, available * 2)
        << pilot->results().front().levelCoins << " of " << available;
}

} // namespace
