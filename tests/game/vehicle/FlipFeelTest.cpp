#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/vehicle/CarRotate.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Entity;
using game::CarRotate;

// A press on a rotate button with no eye on the car, high in the air and weightless: how far the car
// pitches by the time the spin has died away, and how fast it spins at release and a quarter second on.
class FlipFeelTest : public testing_support::CarComponentFixture, public ::testing::WithParamInterface<int> {
protected:
    struct Press {
        float turnedDegrees = 0.0f;
        float topRate = 0.0f;
        float rateAtRelease = 0.0f;
        float rateAfter = 0.0f;
    };

    static constexpr int kFramesAfter = 90;
    static constexpr int kQuarterSecond = 15;

    Press press(float holdSeconds, float input) {
        TearDown();
        SetUp();
        Entity& go = car(GetParam());
        go.transform().setPosition({0.0f, 300.0f, 0.0f});
        auto* rb = go.getComponent<engine::RigidBody>();
        rb->setUseGravity(false);
        auto* rotate = go.getComponent<CarRotate>();
        step(2);
        Press p;
        const int held = static_cast<int>(std::lround(holdSeconds * 60.0f));
        for (int i = 0; i < held + kFramesAfter; ++i) {
            rotate->rotateangle = i < held ? input : 0.0f;
            step();
            const float rate =
                std::fabs(engine::Vector3::dot(rb->angularVelocity(), go.transform().right())) *
                engine::math::kRad2Deg;
            p.turnedDegrees += rate / 60.0f;
            p.topRate = std::max(p.topRate, rate);
            if (i == held - 1) {
                p.rateAtRelease = rate;
            } else if (i == held - 1 + kQuarterSecond) {
                p.rateAfter = rate;
            }
        }
        return p;
    }
};

// A second's press turns one whole flip, either way; a tap nudges the pitch, visibly but by less than a
// quarter turn.
TEST_P(FlipFeelTest, APressOfASecondFlipsOnceAndATapNudges) {
    struct Case {
        float hold;
        float input;
        float least;
        float most;
    };
    const Case cases[] = {{1.0f, -1.0f, 330.0f, 390.0f},
                          {1.0f, 1.0f, 330.0f, 390.0f},
                          {0.15f, -1.0f, 10.0f, 90.0f},
                          {0.15f, 1.0f, 10.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "car " << GetParam() << " hold " << c.hold << " input " << c.input);
        const Press p = press(c.hold, c.input);
        EXPECT_GT(p.turnedDegrees, c.least);
        EXPECT_LT(p.turnedDegrees, c.most);
    }
}

// Let go, the spin dies within a quarter second, so the car can be landed; held, it stops growing at the
// car's spin cap.
TEST_P(FlipFeelTest, TheSpinStopsSoonAfterReleaseAndIsCapped) {
    const Press p = press(1.5f, -1.0f);
    const float cap = game::CarDesigns::get(GetParam()).spinCap * engine::math::kRad2Deg;
    EXPECT_GT(p.rateAtRelease, 0.9f * cap);
    EXPECT_LE(p.topRate, cap * 1.02f);
    EXPECT_LT(p.rateAfter, 0.25f * p.rateAtRelease);
    // A whole turn and a half of holding is still not a spin that runs away.
    EXPECT_LT(p.turnedDegrees, 720.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, FlipFeelTest, ::testing::Range(0, game::CarDesigns::kCount),
                         [](const auto& info) { return "Car" + std::to_string(info.param); });

} // namespace
