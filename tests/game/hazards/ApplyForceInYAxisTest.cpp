#include "game/hazards/ApplyForceInYAxis.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

class ApplyForceInYAxisTest : public testing_support::CarComponentFixture {};

// A lift zone strong enough for one collider alone lifts the car off the road and pushes it forward;
// above the zone it falls back, since the push only acts inside.
TEST_F(ApplyForceInYAxisTest, LiftsAndPushesOnlyInside) {
    level();
    ground();
    Entity& car = this->car();
    auto* body = car.getComponent<engine::RigidBody>();
    const float weight = body->mass() * -engine::Physics::gravity().y;
    Entity& zone = scene().createObject("LiftZone");
    auto& box = zone.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({10.0f, 8.0f, 400.0f});
    box.setCenter({0.0f, 2.0f, 190.0f});
    auto& lift = zone.addComponent<game::ApplyForceInYAxis>();
    lift.ForceInUp = 3.0f * weight;
    lift.ForceInZ = 0.5f * weight;
    const float startY = car.transform().position().y;
    simulate(0.5);
    EXPECT_GT(car.transform().position().y, startY + 0.5f);
    EXPECT_GT(body->velocity().z, 1.0f);
    // The zone tops out at 6 m; the car never gets far above it.
    simulate(4.0);
    EXPECT_LT(car.transform().position().y, 14.0f);
}

} // namespace
