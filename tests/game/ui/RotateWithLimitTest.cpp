/*
 * Runs a RotateWithLimit component on a fresh object for a few frames and compares the local angle
 * it leaves with a table of expected values. A start inside the limits must be kept, and one
 * outside must end at a limit. Captured log text is checked along with the angle.
 */
#include "game/ui/RotateWithLimit.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class RotateWithLimitTest : public testing_support::EngineFixture {};

TEST_F(RotateWithLimitTest, HoldsTheLocalAngleAtItsLimits) {
    struct Case {
        int axis;
        float start;
        float min;
        float max;
        // Expected angle in degrees. A start of 315 counts as -45, which is below the minimum of
        // -30, so -30 is expected.
        float held;
        bool logged;
    };
    // axis start  min    max   held  "L1"
    const Case cases[] = {
        {1, 50.0f, -30.0f, 30.0f, 30.0f, false},   {1, 315.0f, -30.0f, 30.0f, -30.0f, false},
        {1, 10.0f, -30.0f, 30.0f, 10.0f, false},   {0, 100.0f, 300.0f, 60.0f, 60.0f, true}, // wraps through 0
        {0, 330.0f, 300.0f, 60.0f, -30.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axis " << c.axis << " start " << c.start);
        engine::Log::startCapture();
        engine::Entity& go = scene().createObject("Stand");
        auto& limit = go.addComponent<game::RotateWithLimit>();
        limit.axis = c.axis;
        limit.min = c.min;
        limit.max = c.max;
        go.transform().setLocalEulerAngles(c.axis == 1 ? engine::Vector3{c.start, 0, 0}
                                                       : engine::Vector3{0, c.start, 0});
        step(3);
        const engine::Vector3 angles = go.transform().localEulerAngles();
        const float now = c.axis == 1 ? angles.x : angles.y;
        // Euler angles may come back as 330 for -30, so whole turns are taken out first: 330 -
        // (-30) = 360 leaves 0.
        EXPECT_NEAR(std::remainder(now - c.held, 360.0f), 0.0f, 0.01f);
        EXPECT_EQ(logContains("L1"), c.logged);
        engine::destroy(&go);
        step();
    }
}

} // namespace
