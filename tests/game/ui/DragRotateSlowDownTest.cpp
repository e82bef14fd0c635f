/*
 * Plays a scripted mouse drag over a car and compares its yaw at the release with its yaw after
 * coasting. Both tests use yawAfterDrag() and differ in the axis setting: 0 lets a sideways drag
 * turn the car, 1 allows tilt only.
 */
#include "game/ui/DragRotateSlowDown.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A car on the garage stand, dragged sideways for a third of a second and let go.
class DragRotateSlowDownTest : public testing_support::EngineFixture {
protected:
    float yawAfterDrag(int axis, double coastSeconds) {
        auto& input = eng().addModule<engine::Input>();
        engine::Entity& car = scene().createObject("Car");
        auto& drag = car.addComponent<game::DragRotateSlowDown>();
        drag.axis = axis;
        // Queues 21 mouse positions one frame apart, from x = 100 to 140; step(21) below plays
        // them while the button is held.
        for (int i = 0; i <= 20; ++i) {
            input.script().mouseMove({100.0f + 2.0f * static_cast<float>(i), 300.0f}).wait(1);
        }
        drag.OnButtonDown();
        step(21);
        drag.OnButtonUp();
        // Kept so that the turn during the drag can be told from the turn after it.
        released_ = yaw(car);
        simulate(coastSeconds);
        return yaw(car);
    }
    static float yaw(const engine::Entity& go) {
        // Folds the angle into -180 to 180, so a small turn the other way reads -10 and not 350
        // and the comparisons by sign work.
        return std::remainder(go.transform().localEulerAngles().y, 360.0f);
    }
    float released_ = 0.0f;
};

TEST_F(DragRotateSlowDownTest, ASidewaysDragTurnsTheCarWhichCoastsOnAfterTheRelease) {
    const float later = yawAfterDrag(0, 0.5);
    EXPECT_LT(released_, -1.0f) << "dragging right turns the car the other way round";
    EXPECT_LT(later, released_ - 1.0f) << "it keeps turning after the release";
}

TEST_F(DragRotateSlowDownTest, TiltOnlyIgnoresSidewaysDrags) {
    EXPECT_NEAR(yawAfterDrag(1, 0.5), 0.0f, 1e-3f);
}

} // namespace
