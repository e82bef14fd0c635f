/*
 * Runs particle systems through simulated time and checks births, deaths, motion and the play
 * state. The helper sets a system up before its object joins the scene, and the tests then step
 * frames or simulate seconds and read the particles back. Counts are worked out from rate, bursts
 * and lifetime, with a small allowance for births that fall on a frame's edge. Emitting and
 * playing are separate states: a system that has stopped emitting still plays while particles
 * live.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/Entity.h"
#include "engine/math/MathPrinters.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::ParticleSystem;
using engine::Vector3;

class ParticleSystemTest : public testing_support::EngineFixture {
protected:
    // A system configured before its object goes live, as builders do.
    ParticleSystem& make(const std::function<void(ParticleSystem&)>& configure) {
        // The object is made outside the scene, so its settings are in place when it goes live.
        // The scene takes ownership in adopt, and the reference stays usable because the object
        // itself does not move.
        auto go = engine::Entity::create("Effect");
        auto& ps = go->addComponent<ParticleSystem>();
        configure(ps);
        scene().adopt(std::move(go));
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsOncePerCycle) {
    auto& ps = make([](ParticleSystem& p) {
        p.rateOverTime = 30.0f;
        // Longer than the whole test, so no particle dies and the counts are plain sums of births.
        p.startLifetime = 10.0f;
        p.duration = 1.0f;
        p.bursts = {{0.5f, 20}};
    });
    simulate(0.4);
    EXPECT_NEAR(ps.particleCount(), 12, 1) << "30 a second for 0.4 s";
    simulate(0.2);
    // At 0.6 s the rate has given 30 * 0.6 = 18, and the burst adds 20.
    EXPECT_NEAR(ps.particleCount(), 18 + 20, 1) << "the burst at 0.5 s";
    simulate(1.0);
    // At 1.6 s the rate has given 48, and bursts at 0.5 s and 1.5 s make 40.
    EXPECT_NEAR(ps.particleCount(), 48 + 40, 2) << "looping: the burst comes again in the next cycle";
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndStopEndsEmission) {
    auto& ps = make([](ParticleSystem& p) {
        p.rateOverTime = 0.0f;
        p.startLifetime = 0.5f;
        p.looping = false;
        p.duration = 0.2f;
        p.bursts = {{0.0f, 10}};
    });
    step();
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.isPlaying());
    // Past the 0.2 s cycle but within the 0.5 s life, so emission has ended while the particles
    // remain.
    simulate(0.3);
    EXPECT_FALSE(ps.isEmitting()) << "a one-shot cycle ends after its duration";
    EXPECT_TRUE(ps.isPlaying()) << "still playing while particles live";
    simulate(0.3);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());

    ps.play();
    step();
    EXPECT_EQ(ps.particleCount(), 10) << "play starts the cycle over";
    // With true, the living particles go at once instead of living out their time.
    ps.stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleSystemTest, UnseenSystemsKeepTheirCycleButBearNoParticles) {
    ParticleSystem::setShown(false);
    auto& ps = make([](ParticleSystem& p) {
        p.rateOverTime = 30.0f;
        p.looping = false;
        p.duration = 0.5f;
        p.bursts = {{0.0f, 10}};
    });
    step();
    // A direct emit bears nothing either while systems are not shown.
    ps.emit(5);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isEmitting());
    simulate(0.6);
    EXPECT_FALSE(ps.isEmitting()) << "the one-shot cycle still ends on time";
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAndTheCapHolds) {
    auto& ps = make([](ParticleSystem& p) {
        p.rateOverTime = 1000.0f;
        // Half a second at 1000 a second would bear 500, and none die within 5 s, so the cap alone
        // holds the count at 50.
        p.maxParticles = 50;
        p.startLifetime = 5.0f;
    });
    simulate(0.5);
    EXPECT_EQ(ps.particleCount(), 50);
    ps.pause();
    // A copy, so the comparison below is not made with the live particle itself.
    const Vector3 where = ps.particles().front().position;
    simulate(0.5);
    EXPECT_EQ(ps.particles().front().position, where);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    EXPECT_TRUE(ps.isPaused() == false && ps.isEmitting());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    std::vector<ParticleSystem*> systems;
    for (const auto space : {ParticleSystem::Space::World, ParticleSystem::Space::Local}) {
        systems.push_back(&make([space](ParticleSystem& p) {
            p.simulationSpace = space;
            p.rateOverTime = 0.0f;
            p.startSpeed = 0.0f;
            p.startLifetime = 10.0f;
        }));
        systems.back()->emit(1);
    }
    for (ParticleSystem* ps : systems) {
        // Moved after the births: a world-space particle must not follow, and a local one keeps
        // its coordinates while the emitter carries it along.
        ps->transform().setPosition({10.0f, 0.0f, 0.0f});
    }
    step();
    EXPECT_EQ(systems[0]->particles()[0].position, Vector3::zero()) << "world: where it was born";
    EXPECT_EQ(systems[1]->particles()[0].position, Vector3::zero()) << "local: at the emitter, in its space";
}

TEST_F(ParticleSystemTest, ConeEmitsAlongForwardAndGravityAndLifeCurvesApply) {
    auto& ps = make([](ParticleSystem& p) {
        p.rateOverTime = 0.0f;
        p.shapeAngle = 10.0f;
        p.startSpeed = {4.0f, 6.0f};
        p.startLifetime = 2.0f;
        p.startSize = 2.0f;
        p.gravityModifier = 1.0f;
        p.simulationSpace = ParticleSystem::Space::World;
        p.sizeOverLifetime = engine::Curve::linear(1.0f, 0.0f);
        p.colorOverLifetime.setKeys({{engine::Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    });
    ps.emit(200);
    std::vector<float> rise;
    for (const auto& p : ps.particles()) {
        // Upward speeds at birth are kept by index. They can be matched up later because life is 2
        // s and one second passes, so no particle dies.
        rise.push_back(p.velocity.y);
        const float speed = p.velocity.magnitude();
        ASSERT_GE(speed, 4.0f - 1e-4f);
        ASSERT_LE(speed, 6.0f + 1e-4f);
        // Forward is +z, so z over speed is the cosine of the angle from the axis; inside 10
        // degrees it is at least about 0.985.
        ASSERT_GE(p.velocity.z / speed, std::cos(10.0f * engine::math::kDeg2Rad) - 1e-4f)
            << "inside the cone";
    }
    simulate(1.0);
    ASSERT_EQ(ps.particleCount(), 200);
    for (std::size_t i = 0; i < rise.size(); ++i) {
        const auto& p = ps.particles()[i];
        EXPECT_NEAR(p.velocity.y - rise[i], -9.81f, 0.01f) << "a second of falling";
        // One second of a 2 s life: the curve has fallen from 1 to 0.5, which makes the start size
        // of 2 into 1.
        EXPECT_NEAR(p.size, 1.0f, 0.05f) << "half way through life";
        EXPECT_NEAR(p.color.a, 0.5f, 0.03f);
    }
}

TEST_F(ParticleSystemTest, RunsRepeatExactlyInEveryEngine) {
    const auto run = [this] {
        auto& ps = make([](ParticleSystem& p) {
            p.startSpeed = {1.0f, 9.0f};
            p.shape = ParticleSystem::Shape::Sphere;
            p.shapeRadius = 2.0f;
        });
        simulate(1.0);
        // Positions are copied out, because the first engine is gone by the time the runs are
        // compared.
        std::vector<Vector3> out;
        for (const auto& p : ps.particles()) {
            out.push_back(p.position);
        }
        return out;
    };
    const auto first = run();
    // Restarting by hand gives the second run a fresh engine, so any random state must start from
    // the same place. The SetUp that follows also leaves an engine for the test's own closing
    // TearDown.
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
}

} // namespace
