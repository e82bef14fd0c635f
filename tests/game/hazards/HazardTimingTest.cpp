#include "game/hazards/HazardTiming.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/hazards/StopCar.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Pedal = game::HazardTiming::Pedal;

class HazardTimingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Entity& gate = scene().createObject("Barrier");
        gate.transform().setPosition({0.0f, 1.5f, 30.0f});
        wall_ = &gate.addComponent<engine::BoxCollider>();
        wall_->setSize({8.0f, 3.0f, 0.6f});
        gate.addComponent<game::StopCar>();
        car_ = &scene().createObject("Car");
        body_ = &car_->addComponent<engine::RigidBody>();
        body_->setUseGravity(false);
        step();
    }

    Pedal at(float z, float speed, bool open, double now) {
        wall_->setIsTrigger(open);
        car_->transform().setPosition({0.0f, 0.5f, z});
        body_->setVelocity({0.0f, 0.0f, speed});
        return timing_.advise(*car_, *body_, now);
    }

    game::HazardTiming timing_;
    engine::BoxCollider* wall_ = nullptr;
    engine::Entity* car_ = nullptr;
    engine::RigidBody* body_ = nullptr;
};

// Fast at a closed barrier it brakes in time, slow it drives on to the wait point and holds there; an
// opening it has watched happen is taken when the car can be through before it shuts, and a window
// already half gone is let pass.
TEST_F(HazardTimingTest, WaitsAtAClosedBarrierAndGoesWhenItCanClearTheWindow) {
    // (car z, speed, barrier open, seconds, advice)
    struct Case {
        float z;
        float speed;
        bool open;
        double now;
        Pedal pedal;
    };
    const Case cases[] = {
        {0.0f, 20.0f, false, 0.0, Pedal::Brake},
        {0.0f, 5.0f, false, 0.1, Pedal::Gas},
        {23.0f, 0.0f, false, 0.2, Pedal::Hold},
        {23.0f, 0.0f, true, 0.3, Pedal::Gas},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(c.z, c.speed, c.open, c.now), c.pedal) << "z " << c.z << " at " << c.now << " s";
    }
}

// A window already mostly gone by the time the car is at the barrier is let pass, and so is one that
// was open when first seen (how long it has left is unknown); a barrier behind the car is no concern.
TEST_F(HazardTimingTest, LetsAWindowItCannotUsePass) {
    EXPECT_EQ(at(-60.0f, 0.0f, false, 0.0), Pedal::Gas) << "far off, free to close in";
    EXPECT_EQ(at(-60.0f, 0.0f, true, 0.1), Pedal::Gas) << "too far to make this window";
    EXPECT_EQ(at(23.0f, 0.0f, true, 2.5), Pedal::Hold) << "0.6 s left";
    timing_.begin();
    EXPECT_EQ(at(23.0f, 0.0f, true, 3.0), Pedal::Hold);
    EXPECT_EQ(at(40.0f, 0.0f, false, 3.1), Pedal::Gas);
}

} // namespace
