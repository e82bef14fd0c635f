/*
 * Drives the default car through a real physics scene and checks speed, gears, wheel contact and
 * sound from the outside. Each test builds its ground, sets the pedals once and then advances a
 * counted number of physics steps; pedal values stay in force until they are set again. Fifty
 * steps are one second, so the step counts double as time limits. The checks are bounds and
 * tolerances more often than exact values, because the result comes out of the simulation. Ground
 * and car must both exist before the first step, or the car starts by falling.
 */
#include "../physics/PhysicsScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

using namespace engine;
using testing_support::ContactLog;
using testing_support::folded;
using testing_support::PhysicsTest;
using Wheel = VehicleController::Wheel;

namespace {

// Shared ground and car for the tests below. The road's top at y 0 is what lets them compare
// heights with the ride height or a wheel radius directly.
class VehicleTest : public PhysicsTest {
protected:
    /// A long flat road, top at y 0, from z -20 to z 980.
    void flatRoad() { staticBox("Road", {0, -0.5f, 480}, {12, 1, 1000}); }

    /// The default car at `position` (on the road at ride height by default), in its vertical plane.
    VehicleController& car(Vector3 position = {0, DefaultCar::kRideHeight, 0}) {
        // The built entity must carry both a RigidBody and a VehicleController, as both are
        // dereferenced unchecked. The constraints are set before any step, so the car cannot drift
        // sideways off a 12 m wide road during long runs.
        Entity& go = DefaultCar::build(scene(), position);
        go.getComponent<RigidBody>()->setConstraints(RigidBodyConstraints(98));
        return *go.getComponent<VehicleController>();
    }

    // Counts the wheels touching the ground as of the last physics step; 4 means the car stands
    // fully on its wheels.
    static int grounded(const VehicleController& c) {
        int n = 0;
        for (const auto& w : c.wheels) {
            n += w->isGrounded() ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(VehicleTest, FullThrottleReachesTopSpeedQuicklyAndHoldsIt) {
    flatRoad();
    VehicleController& c = car();
    c.setThrottle(1.0f);
    float fastest = 0.0f;
    int highestGear = 0;
    // 400 steps are eight seconds. Speed and gear are sampled after each step, so a short
    // overshoot of the top speed would show up in the maximum even if the car slowed down again.
    for (int i = 0; i < 400; ++i) {
        physicsSteps(1);
        fastest = std::max(fastest, c.speedKmh());
        highestGear = std::max(highestGear, c.gear());
        if (i == 249) {
            EXPECT_GT(c.speedKmh(), 110.0f) << "within five seconds";
        }
        // These stop the test at the first bad step, since a wheel that lifts or an engine speed
        // outside idle to maximum would make the final figures meaningless.
        ASSERT_EQ(grounded(c), 4) << "step " << i;
        ASSERT_GE(c.rpm(), c.gearbox.idleRpm);
        ASSERT_LE(c.rpm(), c.gearbox.maxRpm);
    }
    // Top speed is checked from both sides: the car has to reach 119.5 km/h and may never pass
    // 120.5.
    EXPECT_NEAR(fastest, 120.0f, 0.5f);
    EXPECT_GE(highestGear, 2) << "the gearbox shifted up";
}

TEST_F(VehicleTest, WheelRaysSkipTriggerPadsOnTheRoad) {
    flatRoad();
    // Pads covering the road, like pickups and checkpoints: the wheels must read the road under them.
    std::vector<std::string> log;
    for (int i = 0; i < 5; ++i) {
        // The five pads are centred at z 30, 42, 54, 66 and 78, each 6 m long, with gaps between
        // them. Their tops are at y 1.5, so a wheel that took a pad for ground would leave the
        // ride height by far more than the 0.05 allowed below.
        Entity& pad = staticBox("Pad", {0, 0.5f, 30.0f + 12.0f * static_cast<float>(i)}, {12, 2, 6});
        pad.getComponent<Collider>()->setIsTrigger(true);
        // One logging pad is enough to show that triggers still fire.
        if (i == 0) {
            pad.addComponent<ContactLog>("Pad", log);
        }
    }
    VehicleController& c = car();
    c.setThrottle(1.0f);
    for (int i = 0; i < 200; ++i) {
        physicsSteps(1);
        ASSERT_EQ(grounded(c), 4) << "step " << i << " at z " << c.transform().position().z;
        ASSERT_NEAR(c.transform().position().y, DefaultCar::kRideHeight, 0.05f) << "step " << i;
    }
    WheelHit hit;
    ASSERT_TRUE(c.wheel(Wheel::RearLeft)->getGroundHit(hit));
    EXPECT_EQ(hit.collider->entity().name(), "Road");
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_GT(hit.force, 0.0f);
    // The car's body must still enter the trigger: only the wheels ignore it, so making the pads
    // invisible to all physics would fail here.
    EXPECT_EQ(folded(log).front(), "Pad:TriggerEnter:Body") << "the pads still see the car";
}

TEST_F(VehicleTest, HoldingTheBrakeStopsThenReversesAndThrottleGoesForwardAgain) {
    flatRoad();
    VehicleController& c = car();
    c.setThrottle(1.0f);
    physicsSteps(100);
    ASSERT_GT(c.speedKmh(), 60.0f);
    c.setThrottle(0.0f);
    c.setBrake(1.0f);
    int stepsToStop = 0;
    // The drive direction turns from 1 to -1 once the car has stopped with the brake held, so the
    // loop measures the stopping time. The 500-step limit ends it if that never happens.
    while (c.driveDirection() == 1 && stepsToStop < 500) {
        physicsSteps(1);
        ++stepsToStop;
    }
    EXPECT_LT(stepsToStop, 150) << "stops from 60+ km/h within three seconds";
    // The brake is still held, and now it works as the reverse throttle for four more seconds.
    physicsSteps(200);
    EXPECT_EQ(c.driveDirection(), -1);
    EXPECT_EQ(c.gear(), -1);
    EXPECT_LT(c.speedKmh(), -20.0f);
    // Reverse speed is negative, so the limit is a lower bound; maxReverseSpeed is in km/h like
    // speedKmh, with 0.5 km/h of tolerance.
    EXPECT_GT(c.speedKmh(), -c.maxReverseSpeed - 0.5f);
    c.setBrake(0.0f);
    c.setThrottle(1.0f);
    physicsSteps(150);
    EXPECT_EQ(c.driveDirection(), 1);
    EXPECT_GT(c.speedKmh(), 20.0f);
}

// A car moving fast against its own nose (turned round in a flip, or rolling back down a ramp) is not at a
// stop: the held brake keeps braking and never selects reverse.
TEST_F(VehicleTest, TheBrakeSelectsReverseOnlyAtAStop) {
    flatRoad();
    VehicleController& c = car();
    // Lets the car settle on the road before its speed is forced.
    physicsSteps(10);
    RigidBody& body = *c.entity().getComponent<RigidBody>();
    // 20 m/s backwards is -72 km/h along the nose. A check for "forward speed is below a small
    // limit" would take this for a stop, while a check on the size of the speed does not.
    body.setVelocity({0.0f, 0.0f, -20.0f});
    c.setBrake(1.0f);
    physicsSteps(5);
    EXPECT_EQ(c.driveDirection(), 1) << "still moving at speed";
    physicsSteps(300);
    EXPECT_EQ(c.driveDirection(), -1) << "stopped, then reversing";
}

// Halfway through a flip the nose points across the car's way, so none of its speed runs along the nose:
// it is still no stop, and the brake held through the air still brakes once the wheels are down.
TEST_F(VehicleTest, ABrakeHeldWithTheNoseAcrossTheFlightStillBrakesOnLanding) {
    flatRoad();
    VehicleController& c = car({0.0f, 4.0f, 0.0f});
    RigidBody& body = *c.entity().getComponent<RigidBody>();
    // Pitched 90 degrees, the nose points straight down while the car flies along +z, so its speed
    // along the nose is about zero although it moves at 30 m/s.
    c.transform().setRotation(Quaternion::euler(90, 0, 0));
    body.setVelocity({0.0f, 0.0f, 30.0f});
    c.setBrake(1.0f);
    physicsSteps(2);
    EXPECT_EQ(c.driveDirection(), 1) << "moving at speed with the nose straight down";
    // Levelled and with its spin removed, the car comes down on its wheels, so the speed lost
    // afterwards comes from the brake held since before the first step.
    c.transform().setRotation(Quaternion::identity());
    body.setAngularVelocity(Vector3::zero());
    physicsSteps(60);
    EXPECT_GT(grounded(c), 0);
    EXPECT_LT(body.velocity().z, 25.0f) << "braked after touching down";
}

TEST_F(VehicleTest, NoDriveWithoutEngineAndNoGroundWithoutController) {
    flatRoad();
    VehicleController& c = car();
    // Throttle and boost are both full, so any movement would mean that one of them gets past the
    // stopped engine.
    c.engineRunning = false;
    c.setThrottle(1.0f);
    c.setBoost(1.0f);
    physicsSteps(50);
    EXPECT_NEAR(c.speedKmh(), 0.0f, 0.1f);
    EXPECT_EQ(grounded(c), 4);

    c.wheel(Wheel::FrontLeft)->setEnabled(false);
    physicsSteps(50);
    EXPECT_FALSE(c.wheel(Wheel::FrontLeft)->isGrounded()) << "a disabled wheel never touches the ground";
    EXPECT_TRUE(c.wheel(Wheel::FrontRight)->isGrounded());
    c.wheel(Wheel::FrontLeft)->setEnabled(true);

    // Without its controller the car has no suspension to hold it up: no wheel reports ground, and
    // the body sinks more than 0.3 below ride height.
    c.setEnabled(false);
    physicsSteps(50);
    EXPECT_EQ(grounded(c), 0);
    EXPECT_LT(c.transform().position().y, DefaultCar::kRideHeight - 0.3f) << "resting on its body now";
    c.setEnabled(true);
    c.engineRunning = true;
    // Throttle and boost are still set from the start of the test, so the car pulls away without
    // new input. Four grounded wheels also show that the suspension lifts the body off the road
    // again.
    physicsSteps(50);
    EXPECT_EQ(grounded(c), 4);
    EXPECT_GT(c.speedKmh(), 10.0f);
}

TEST_F(VehicleTest, BoostPushesHarderWhileFuelLastsThenRefills) {
    flatRoad();
    // The two cars run on separate roads 100 m apart, so they cannot touch and differ only in
    // boost.
    VehicleController& plain = car({-100, DefaultCar::kRideHeight, 0});
    staticBox("OtherRoad", {-100, -0.5f, 480}, {12, 1, 1000});
    VehicleController& boosted = car();
    plain.setThrottle(1.0f);
    boosted.setThrottle(1.0f);
    boosted.setBoost(1.0f);
    physicsSteps(50);
    EXPECT_GT(boosted.speedKmh(), plain.speedKmh() + 15.0f);
    // After 50 steps, exactly one second, the tank has lost one second's drain from its full value
    // of 1.
    EXPECT_NEAR(boosted.boostFuel(), 1.0f - boosted.boostDrainPerSecond, 0.01f);
    physicsSteps(300);
    // The boost is still held here, so an empty tank must stay at exactly 0: it neither goes
    // negative nor refills until the boost is let go.
    EXPECT_EQ(boosted.boostFuel(), 0.0f);
    boosted.setBoost(0.0f);
    physicsSteps(100);
    // 100 steps are two seconds of refilling from empty.
    EXPECT_NEAR(boosted.boostFuel(), 2.0f * boosted.boostRefillPerSecond, 0.01f);
}

TEST_F(VehicleTest, LandsATenMetreDropOntoASlopeUprightOnAllWheels) {
    Entity& slope = staticBox("Slope", {0, -0.5f, 0}, {12, 1, 120});
    slope.transform().setRotation(Quaternion::euler(20, 0, 0));
    VehicleController& c = car({0, 10 + DefaultCar::kRideHeight, 0});
    // The car is given the slope's own 20 degree pitch, so all four wheels can meet the surface
    // together.
    c.transform().setRotation(Quaternion::euler(20, 0, 0));
    c.setBrake(1.0f);
    physicsSteps(75);
    ASSERT_GT(grounded(c), 0) << "down by now";
    int settled = 0;
    for (int i = 0; i < 100; ++i) {
        physicsSteps(1);
        // Counts consecutive steps on four wheels and starts again at 0 when one lifts. A final
        // value of 50 or more therefore covers the last 50 steps, however much the car bounced
        // before.
        settled = grounded(c) == 4 ? settled + 1 : 0;
        // The car's up axis may lean at most 25 degrees from vertical. Lying flat on the slope it
        // already leans 20, which leaves 5 degrees for rocking.
        ASSERT_GT(c.transform().up().y, std::cos(25.0f * math::kDeg2Rad)) << "step " << i;
    }
    EXPECT_GE(settled, 50) << "on all four wheels for the last second";
}

TEST_F(VehicleTest, ClimbsAThirtyDegreeRampFromAStandingStart) {
    staticBox("Flat", {0, -0.5f, 0}, {12, 1, 40});
    // A 24-m ramp rising 30 degrees from z 20, and a plateau at its top.
    const float rise = 12.0f;
    // The slope length is 24: the height is 24 * sin 30 = 12 and the ground length 24 * cos 30,
    // about 20.8. Flat ends at z 20 and the plateau starts at 20 + run, so the three surfaces join
    // without a gap.
    const float run = 24.0f * std::cos(30.0f * math::kDeg2Rad);
    Entity& ramp = scene().createObject("Ramp");
    // The two triangles share the diagonal from corner 0 to corner 2 and are wound alike, so both
    // normals point up and back towards the car.
    ramp.addComponent<MeshCollider>().setMesh(
        {{-6, 0, 20}, {6, 0, 20}, {6, rise, 20 + run}, {-6, rise, 20 + run}}, {0, 3, 2, 0, 2, 1});
    staticBox("Plateau", {0, rise - 0.5f, 20 + run + 200}, {12, 1, 400});
    VehicleController& c = car({0, DefaultCar::kRideHeight, 16});
    c.setThrottle(1.0f);
    physicsSteps(400);
    EXPECT_NEAR(c.transform().position().y, rise + DefaultCar::kRideHeight, 0.1f) << "on the plateau";
    EXPECT_GT(c.transform().position().z, 20 + run);
    EXPECT_EQ(grounded(c), 4);
}

TEST_F(VehicleTest, ACarAtSixtyMetresASecondDoesNotPassThroughAThinRamp) {
    struct Case {
        const char* name;
        float rampDegrees;
        Vector3 start;
        Vector3 velocity;
    };
    const Case cases[] = {
        // name            ramp pitch  start                 velocity
        {"DrivingIntoIt", 75.0f, {0, DefaultCar::kRideHeight, 0}, {0, 0, 60}},
        {"FallingOntoIt", 20.0f, {0, 30, 40}, {0, -60, 0}},
    };
    for (const Case& k : cases) {
        flatRoad();
        Entity& ramp = staticBox("Ramp", {0, 2, 40}, {12, 0.1f, 12});
        ramp.transform().setRotation(Quaternion::euler(-k.rampDegrees, 0, 0));
        VehicleController& c = car(k.start);
        c.entity().getComponent<RigidBody>()->setVelocity(k.velocity);
        bool met = false;
        for (int i = 0; i < 60; ++i) {
            physicsSteps(1);
            // In the ramp's own frame: over its 12-by-12 plate the car must stay on the near side.
            const Vector3 local = ramp.transform().inverseTransformPoint(c.transform().position());
            if (std::fabs(local.x) < 6.0f && std::fabs(local.z) < 6.0f) {
                ASSERT_GT(local.y, 0.0f) << k.name << ", step " << i;
                // Being within 2 m of the plate counts as meeting it. Without this the case would
                // also pass if the car never came near the ramp.
                met = met || local.y < 2.0f;
            }
        }
        EXPECT_TRUE(met) << k.name;
        // Each case builds its own road, ramp and car, so everything is destroyed and a frame is
        // run before the next one begins.
        for (const auto& root : scene().roots()) {
            destroy(root.get());
        }
        step(1);
    }
}

TEST_F(VehicleTest, WheelModelsSitOnTheGroundAndRoll) {
    flatRoad();
    VehicleController& c = car();
    physicsSteps(20);
    Entity& model = *c.wheelModels[static_cast<std::size_t>(Wheel::RearRight)];
    // With the road at y 0, a wheel model resting on it has its centre one radius up.
    EXPECT_NEAR(model.transform().position().y, c.wheel(Wheel::RearRight)->radius, 0.02f);
    EXPECT_NEAR(model.transform().position().x, 0.8f, 1e-4f);
    c.setThrottle(1.0f);
    physicsSteps(30);
    EXPECT_GT(c.wheel(Wheel::RearRight)->rpm(), 100.0f);
    const Vector3 spoke = model.transform().rotation() * Vector3::up();
    // A single step keeps the turn small: at 100 rpm a wheel turns 12 degrees in 0.02 s. The sign
    // of the cross product gives the direction only while the turn stays under half a revolution.
    physicsSteps(1);
    const Vector3 later = model.transform().rotation() * Vector3::up();
    EXPECT_GT(Vector3::cross(spoke, later).x, 0.0f)
        << "it turns about +x: the top of the wheel moves forward";
}

TEST_F(VehicleTest, CarsNeverSleep) {
    flatRoad();
    VehicleController& c = car();
    RigidBody& box = dynamicBox("Crate", {5, 0.5f, 0});
    physicsSteps(300);
    // The crate shows that six idle seconds are enough for a body to fall asleep here, so the car
    // staying awake is not just a matter of too short a wait.
    EXPECT_TRUE(box.isSleeping());
    EXPECT_FALSE(c.entity().getComponent<RigidBody>()->isSleeping());
}

TEST_F(VehicleTest, ActivePlayerVehicleIsAWeakSceneWideReference) {
    VehicleController& c = car();
    VehicleController::setActivePlayer(&c);
    EXPECT_EQ(VehicleController::activePlayer(), &c);
    // The static reference must not keep the car alive or dangle: once the car is gone it reads as
    // null.
    destroy(&c.entity());
    step(1);
    EXPECT_EQ(VehicleController::activePlayer(), nullptr);
    VehicleController& next = car();
    VehicleController::setActivePlayer(&next);
    // Restarts the engine by hand with a living car still registered, to show that the static
    // reference does not carry over. SetUp leaves a running engine for the framework's own
    // TearDown.
    TearDown();
    SetUp();
    EXPECT_EQ(VehicleController::activePlayer(), nullptr) << "a new engine starts without one";
}

TEST_F(VehicleTest, SoundSettingScalesEveryCarSound) {
    flatRoad();
    VehicleController& c = car();
    std::array<AudioSource*, 4> sources{};
    // Pointers to the controller's own sound slots, in the order used to fill them, so one loop
    // can give each slot its own source.
    const std::array<Ref<AudioSource>*, 4> slots{&c.highEngineSound, &c.highEngineOffSound,
                                                 &c.idleEngineSound, &c.windSound};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        sources[i] = &c.entity().createChild("Sound").addComponent<AudioSource>();
        *slots[i] = sources[i];
    }
    c.M_soundSetting(0.3f);
    EXPECT_EQ(c.sfxMaxVolumn, 0.3f);
    // The setting reaches the sources at once, before any frame has run.
    for (AudioSource* s : sources) {
        EXPECT_EQ(s->volume(), 0.3f);
    }
    c.setThrottle(1.0f);
    step(60);
    for (AudioSource* s : sources) {
        // While driving, the controller changes each volume by itself, and the setting stays the
        // upper limit.
        EXPECT_LE(s->volume(), 0.3f);
    }
    EXPECT_GT(c.highEngineSound->volume(), 0.1f) << "on the throttle the high engine sound plays";
    EXPECT_EQ(c.highEngineOffSound->volume(), 0.0f);
    EXPECT_GT(c.windSound->volume(), 0.0f);
    EXPECT_GT(c.highEngineSound->pitch(), 1.0f);
}
