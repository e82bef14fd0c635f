#include "game/vehicle/OpponentPace.h"
#include "engine/core/Entity.h"
#include "engine/vehicle/VehicleController.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::OpponentPace;

using OpponentPaceTest = testing_support::EngineFixture;

// The opponent's top speed is a share of the player's car's pace that rises with the level. The pace is
// the top speed for the car the stunts are laid out around and grows only with the 0.4th power beyond
// it, as a fast car gains on the straights alone.
TEST_F(OpponentPaceTest, TopSpeedIsAShareOfThePlayersPaceRisingWithTheLevel) {
    struct Case {
        int level;
        float playerKmh;
        float paceKmh;
        float share;
    };
    const float mid =
        OpponentPace::kFirstShare + (OpponentPace::kLastShare - OpponentPace::kFirstShare) * 14.0f / 29.0f;
    const Case cases[] = {{1, 118.0f, 118.0f, OpponentPace::kFirstShare},
                          {1, 175.0f, 138.1479f, OpponentPace::kFirstShare},
                          {30, 118.0f, 118.0f, OpponentPace::kLastShare},
                          {30, 175.0f, 138.1479f, OpponentPace::kLastShare},
                          {0, 140.0f, 126.3515f, OpponentPace::kFirstShare},
                          {31, 140.0f, 126.3515f, OpponentPace::kLastShare},
                          {15, 100.0f, 100.0f, mid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto& player = scene().createObject("Player").addComponent<engine::VehicleController>();
        player.maxSpeed = c.playerKmh;
        engine::Entity& rival = scene().createObject("Rival");
        rival.addComponent<engine::VehicleController>().maxSpeed = 300.0f;
        OpponentPace::apply(rival, c.level, &player);
        EXPECT_NEAR(rival.getComponent<engine::VehicleController>()->maxSpeed, c.paceKmh * c.share, 1e-2f);
    }
    engine::Entity& alone = scene().createObject("Alone");
    alone.addComponent<engine::VehicleController>().maxSpeed = 150.0f;
    OpponentPace::apply(alone, 10, nullptr);
    EXPECT_FLOAT_EQ(alone.getComponent<engine::VehicleController>()->maxSpeed, 150.0f) << "no player car";
}

} // namespace
