#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/RigidBody.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The seated driver of a player's car and the pivot the driver's eyes follow.
class DriverGazeTest : public testing_support::CarComponentFixture {
protected:
    static engine::Entity& gaze(engine::Entity& car) { return *car.findDescendant("Gaze"); }
    static float yaw(const engine::Entity& e) {
        const float y = e.transform().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
};

// Where the road bends, the driver's gaze swings round to follow the road while the wheels touch and
// holds still in the air; the head's look reaches the solver as the aim point with a weight of 0.35.
TEST_F(DriverGazeTest, TheDriverKeepsAnEyeDownTheRoadWhileTheWheelsTouch) {
    struct Case {
        const char* name;
        bool onGround;
        bool turnsBack;
    };
    for (const Case c : {Case{"in the air", false, false}, Case{"on the ground", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.onGround) {
            ground();
        }
        engine::Entity& body = car();
        body.getComponent<engine::RigidBody>()->setUseGravity(c.onGround);
        step(2);
        // The road bends away 40 degrees to the right of the car.
        engine::Entity* ahead = engine::Entity::find("RoadAhead");
        ASSERT_NE(ahead, nullptr);
        ASSERT_EQ(ahead->parent(), nullptr) << "the point ahead stays behind in the world";
        const engine::Vector3 from = gaze(body).transform().position();
        ahead->transform().setPosition(from +
                                       engine::Vector3{std::sin(0.698f), 0.0f, std::cos(0.698f)} * 500.0f);
        simulate(3.0);
        EXPECT_EQ(std::fabs(yaw(gaze(body)) - 40.0f) < 5.0f, c.turnsBack) << "yaw " << yaw(gaze(body));
        EXPECT_EQ(std::fabs(yaw(gaze(body))) < 1.0f, !c.turnsBack) << "yaw " << yaw(gaze(body));
        const engine::Entity* driver = body.findDescendant("Driver");
        ASSERT_NE(driver, nullptr);
        const engine::Animator& anim = *driver->getComponent<engine::Animator>();
        EXPECT_FLOAT_EQ(anim.lookAtWeight(), 0.35f);
        const engine::Vector3 aim = body.findDescendant("GazeAim")->transform().position();
        EXPECT_LT((anim.lookAtPosition() - aim).magnitude(), 0.5f);
        engine::destroy(&body);
        engine::destroy(ahead);
        step();
    }
}

} // namespace
