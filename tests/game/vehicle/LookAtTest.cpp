#include "game/vehicle/LookAt.h"

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

// A part of a player's car that turns towards a target ahead of it, on the ground or in the air.
class LookAtTest : public testing_support::CarComponentFixture {
protected:
    game::LookAt& mount(engine::Entity& car, engine::Vector3 aim, float limit) {
        engine::Entity& part = car.createChild("Turret");
        engine::Entity& target = car.createChild("Aim");
        target.transform().setLocalPosition(aim);
        auto& look = car.addComponent<game::LookAt>();
        look.lookParent = &part;
        look.target = &target;
        look.targetRotXLimit = limit;
        return look;
    }
    static bool grounded(const engine::Entity& car) {
        const auto* drive = car.getComponent<engine::VehicleController>();
        for (auto w :
             {engine::VehicleController::Wheel::RearLeft, engine::VehicleController::Wheel::FrontRight}) {
            if (const engine::WheelCollider* wheel = drive->wheel(w); wheel && wheel->isGrounded()) {
                return true;
            }
        }
        return false;
    }
    static float pitch(const engine::Entity& part) { return part.transform().eulerAngles().x; }
    static float yaw(const engine::Entity& part) { return part.transform().eulerAngles().y; }
};

// On the ground the part swings round to a target to its side; in the air it holds still.
TEST_F(LookAtTest, TurnsOnlyWhileTheWheelsTouch) {
    struct Case {
        const char* name;
        bool onGround;
        bool turns;
    };
    for (const Case c : {Case{"on the ground", true, true}, Case{"in the air", false, false}}) {
        SCOPED_TRACE(c.name);
        if (c.onGround) {
            ground();
        }
        engine::Entity& body = car();
        body.getComponent<engine::RigidBody>()->setUseGravity(c.onGround);
        game::LookAt& look = mount(body, {20.0f, 0.0f, 0.0f}, 30.0f);
        simulate(1.0);
        ASSERT_EQ(grounded(body), c.onGround);
        const float turned = yaw(*look.lookParent);
        EXPECT_EQ(std::fabs(turned - 90.0f) < 10.0f, c.turns) << "yaw " << turned;
        EXPECT_EQ(std::fabs(turned) < 0.5f, !c.turns) << "yaw " << turned;
        eng().scenes().loadNow(0);
    }
}

// A target high above would tip the part's nose up past the limit: it is held at the limit (pitch
// 360 - limit) and waits there; a target within the limit is looked at fully.
TEST_F(LookAtTest, APitchPastTheLimitIsHeldAtTheLimit) {
    struct Case {
        engine::Vector3 aim;
        float expectedPitch;
    };
    // aim (car space), pitch the part ends at: 45 degrees up is held at 25; 11.3 up is reached
    for (const Case c : {Case{{0.0f, 5.0f, 5.0f}, 335.0f}, Case{{0.0f, 1.0f, 5.0f}, 348.7f}}) {
        SCOPED_TRACE(c.expectedPitch);
        ground();
        engine::Entity& body = car();
        game::LookAt& look = mount(body, c.aim, 25.0f);
        bool held = false;
        for (int i = 0; i < 60; ++i) {
            step();
            const float x = pitch(*look.lookParent);
            EXPECT_TRUE(x < 1.0f || x >= 335.0f - 0.5f) << "never further up than the limit: " << x;
            held = held || !look.CanApplyForce;
        }
        ASSERT_TRUE(grounded(body));
        EXPECT_NEAR(pitch(*look.lookParent), c.expectedPitch, 1.5f);
        EXPECT_EQ(held, c.expectedPitch < 340.0f) << "the limit stops the turn only when it is reached";
        eng().scenes().loadNow(0);
    }
}

} // namespace
