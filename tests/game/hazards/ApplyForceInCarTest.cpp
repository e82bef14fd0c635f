#include "game/hazards/ApplyForceInCar.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

class ApplyForceInCarTest : public testing_support::CarComponentFixture,
                            public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        level();
        ground();
    }
};

// A car rolling backwards onto the booster leaves it going forward at the booster's speed, the opponent
// at half of it; every collider of the car enters, the speed is still set once, not added up.
TEST_P(ApplyForceInCarTest, SetsTheSpeedHalvedForTheOpponent) {
    const bool opponent = GetParam();
    Entity& car = this->car(0, 0.0f, opponent);
    auto* body = car.getComponent<engine::RigidBody>();
    body->setVelocity({0.0f, 0.0f, -5.0f});
    Entity& strip = scene().createObject("Booster");
    auto& box = strip.addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    box.setSize({10.0f, 6.0f, 10.0f});
    strip.addComponent<game::ApplyForceInCar>().force = 30.0f;
    step(3);
    EXPECT_NEAR(body->velocity().z, opponent ? 15.0f : 30.0f, 0.6f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(PlayerAndOpponent, ApplyForceInCarTest, ::testing::Bool());

} // namespace
