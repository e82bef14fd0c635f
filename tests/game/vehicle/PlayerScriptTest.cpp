/*
 * Checks how PlayerScript turns a car's heading, by setting the wheel flags and the dead flag by
 * hand and reading the angles after a second of simulation. No ground or wheels are built, so the
 * flags alone decide each case.
 */
#include "game/vehicle/PlayerScript.h"
#include "engine/core/Entity.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using PlayerScriptTest = testing_support::EngineFixture;

// With all four wheel flags the heading eases to zero (by the step time per step), pitch and roll kept.
TEST_F(PlayerScriptTest, StraightensTheHeadingOnlyOnAllFourWheels) {
    struct Case {
        bool rearRight;
        bool dead;
        bool straightens;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rearRight << " " << c.dead);
        engine::Entity& go = scene().createObject("Car");
        go.transform().setRotation(engine::Quaternion::euler(10.0f, 40.0f, 0.0f));
        auto& ps = go.addComponent<game::PlayerScript>();
        ps.FLWheelHitting = ps.FRWheelHitting = ps.RLWheelHitting = true;
        ps.RRWheelHitting = c.rearRight;
        ps.isDead = c.dead;
        // Easing by the step time shrinks 40 degrees by a factor of about e in one second, to
        // roughly 14.7, which lies inside the 5 to 20 band below.
        simulate(1.0);
        const engine::Vector3 e = go.transform().eulerAngles();
        EXPECT_EQ(ps.allWheelsHitting, c.straightens && !c.dead);
        if (c.straightens) {
            EXPECT_LT(e.y, 20.0f);
            EXPECT_GT(e.y, 5.0f) << "eased, not snapped";
            EXPECT_NEAR(e.x, 10.0f, 1.0f);
        } else {
            EXPECT_NEAR(e.y, 40.0f, 1e-3f);
        }
        // The cases share one scene, so each car is destroyed and a step run before the next is
        // created.
        engine::destroy(&go);
        step();
    }
}

} // namespace
