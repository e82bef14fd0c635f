#include "game/hazards/ThroughCar.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

class ThroughCarTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        level();
        ground();
    }

    // A pad whose trigger covers a whole car standing at the origin.
    game::ThroughCar& pad(float force, float carYFactor, int forcetype = 0) {
        Entity& go = scene().createObject("LaunchPad");
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setIsTrigger(true);
        box.setSize({10.0f, 6.0f, 10.0f});
        auto& p = go.addComponent<game::ThroughCar>();
        p.force = force;
        p.carYFactor = carYFactor;
        p._forcetype = forcetype;
        p._speed = 0.2f;
        return p;
    }
};

struct LaunchCase {
    float carYFactor;
    bool opponent;
    float liftShare; // of the forward speed
};

class ThroughCarLaunchTest : public ThroughCarTest, public ::testing::WithParamInterface<LaunchCase> {};

// The pad stops the car and throws it: forward by force / mass, up by a quarter of that for the opponent
// whatever carYFactor is, by force / carYFactor for the player. One push per car, though every one of its
// colliders enters.
TEST_P(ThroughCarLaunchTest, OpponentLiftIsAQuarterWhateverTheFactor) {
    const LaunchCase c = GetParam();
    Entity& car = this->car(0, 0.0f, c.opponent);
    auto* body = car.getComponent<engine::RigidBody>();
    const float forward = 20.0f;
    pad(forward * body->mass(), c.carYFactor);
    step(3);
    const engine::Vector3 v = body->velocity();
    EXPECT_NEAR(v.z, forward, 1.0f);
    EXPECT_NEAR(v.y, forward * c.liftShare, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cars, ThroughCarLaunchTest,
                         ::testing::Values(
                             // carYFactor, opponent, lift share
                             LaunchCase{0.5f, true, 0.25f}, LaunchCase{2.0f, true, 0.25f},
                             LaunchCase{8.0f, true, 0.25f}, LaunchCase{2.0f, false, 0.5f},
                             LaunchCase{4.0f, false, 0.25f}, LaunchCase{8.0f, false, 0.125f}));

class ThroughCarForceTypeTest : public ThroughCarTest, public ::testing::WithParamInterface<int> {};

// Force type 1 is a one-step ordinary force, far weaker than the impulse; other types only flip the pad.
TEST_P(ThroughCarForceTypeTest, PushesLittleOrNothing) {
    const int type = GetParam();
    Entity& car = this->car();
    auto* body = car.getComponent<engine::RigidBody>();
    game::ThroughCar& p = pad(20.0f * body->mass(), 2.0f, type);
    step(3);
    EXPECT_LT(body->velocity().z, type == 1 ? 2.0f : 0.1f);
    simulate(0.3);
    EXPECT_NEAR(p.transform().localEulerAngles().x, 90.0f, 0.5f) << "the pad flips for every type";
}

INSTANTIATE_TEST_SUITE_P(Types, ThroughCarForceTypeTest, ::testing::Values(1, 7));

// The pad flips up over _speed and folds back 1 s after it was set off; _through sets it off by hand.
TEST_F(ThroughCarTest, FlipsUpAndFoldsBack) {
    game::ThroughCar& p = pad(0.0f, 1.0f);
    p._through = true;
    step(1);
    EXPECT_FALSE(p._through);
    simulate(0.5);
    EXPECT_NEAR(p.transform().localEulerAngles().x, 90.0f, 0.5f);
    simulate(0.9);
    EXPECT_NEAR(p.transform().localEulerAngles().x, 0.0f, 0.5f);
}

class ThroughCarSpinTest : public ThroughCarTest, public ::testing::WithParamInterface<bool> {};

// Only the player's car gets the nose-over kick about x; the opponent leaves the pad without spin.
TEST_P(ThroughCarSpinTest, OnlyThePlayerIsTurned) {
    const bool opponent = GetParam();
    Entity& car = this->car(0, 0.0f, opponent);
    auto* body = car.getComponent<engine::RigidBody>();
    pad(10.0f * body->mass(), 2.0f)._rtForce = 2000.0f;
    step(3);
    if (opponent) {
        EXPECT_NEAR(body->angularVelocity().x, 0.0f, 0.05f);
    } else {
        EXPECT_GT(body->angularVelocity().x, 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerAndOpponent, ThroughCarSpinTest, ::testing::Bool());

} // namespace
