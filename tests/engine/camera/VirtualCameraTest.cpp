/*
 * Checks how a virtual camera's state follows from its targets, binding, damping and noise, then
 * examines the noise presets by themselves. The camera tests set up a target or a profile, run
 * frames, and compare state() with a value worked out by hand or sampled from the same profile.
 * State is recomputed during a step, so a moved target shows after the next frame. The preset test
 * samples profiles directly, without the engine fixture, using two helpers that measure peak size
 * and sign changes.
 */
#include "engine/camera/CameraFixture.h"
#include "engine/camera/NoisePreset.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using engine::Entity;
using engine::NoisePreset;
using engine::Quaternion;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

class VirtualCameraTest : public testing_support::CameraFixture {
protected:
    Entity& target(Vector3 position, Quaternion rotation = Quaternion::identity()) {
        Entity& go = scene().createObject("Car");
        go.transform().setPositionAndRotation(position, rotation);
        return go;
    }
};

TEST_F(VirtualCameraTest, FollowOffsetIsInWorldOrTargetAxes) {
    const Quaternion yaw = Quaternion::euler(0, 90, 0);
    const Vector3 offset{0, 2, -5};
    Entity& car = target({10, 0, 0}, yaw);
    struct Case {
        VirtualCamera::Binding binding;
        Vector3 expected;
    };
    // World binding adds the offset unchanged: (10, 0, 0) + (0, 2, -5) = (10, 2, -5). Target
    // binding first turns it with the car: a 90 degree yaw makes (0, 2, -5) into (-5, 2, 0), so
    // the camera sits at (5, 2, 0).
    for (const Case c : {Case{VirtualCamera::Binding::World, Vector3{10, 2, -5}},
                         Case{VirtualCamera::Binding::TargetLocal, Vector3{10, 0, 0} + yaw * offset}}) {
        auto& cam = camera("Chase", {});
        cam.setBinding(c.binding);
        cam.setFollowOffset(offset);
        cam.setTargets(&car, nullptr);
        step();
        EXPECT_TRUE(approximately(cam.state().position, c.expected, 1e-4f)) << cam.state().position;
        EXPECT_EQ(cam.lookAt(), nullptr);
    }
}

TEST_F(VirtualCameraTest, DampingClosesNinetyNinePercentOfAJumpInItsTime) {
    Entity& car = target({0, 0, 0});
    auto& damped = camera("Damped", {});
    damped.setDamping({1, 1, 1});
    auto& rigid = camera("Rigid", {});
    // Both cameras follow the same car, so the one without damping shows where the damped one is
    // heading.
    damped.setTargets(&car);
    rigid.setTargets(&car);
    step();
    EXPECT_TRUE(approximately(damped.state().position, Vector3{0, 0, 0})) << "the first update snaps";

    car.transform().setPosition({10, 0, 0});
    step();
    EXPECT_FLOAT_EQ(rigid.state().position.x, 10.0f);
    // The frame above already covered 1/60 s after the jump, so this completes exactly one second.
    // With a damping time of 1, 99 percent of the 10 units is 9.9.
    simulate(1.0 - 1.0 / 60.0);
    EXPECT_NEAR(damped.state().position.x, 9.9f, 1e-3f);

    damped.setEnabled(false);
    car.transform().setPosition({50, 0, 0});
    // Enabling must forget the damped position; otherwise the camera would start from about 9.9
    // and lag behind the car at 50.
    damped.setEnabled(true);
    step();
    EXPECT_FLOAT_EQ(damped.state().position.x, 50.0f) << "enabling again snaps";
}

TEST_F(VirtualCameraTest, AimLooksAtTheTargetPlusItsOffset) {
    Entity& car = target({0, 0, 10});
    auto& cam = camera("Aim", {0, 0, 0});
    cam.setLookAt(&car);
    cam.setAimOffset({0, 10, 0});
    step();
    const Vector3 forward = cam.state().rotation * Vector3::forward();
    // The aim point is (0, 0, 10) + (0, 10, 0) = (0, 10, 10), which seen from the origin is the
    // direction (0, 1, 1).
    EXPECT_TRUE(approximately(forward, Vector3{0, 1, 1}.normalized(), 1e-4f)) << forward;
    EXPECT_TRUE(approximately(cam.state().position, Vector3{0, 0, 0})) << "aim alone does not move it";
}

TEST_F(VirtualCameraTest, NoiseFollowsItsProfileScaledByTheGains) {
    auto profile = engine::noisePreset(NoisePreset::Strong);
    auto& full = camera("Full", {});
    auto& half = camera("Half", {});
    auto& fast = camera("Fast", {});
    auto& silent = camera("Silent", {});
    for (VirtualCamera* c : {&full, &half, &fast, &silent}) {
        // The four cameras share one profile, so differences between them come from their own
        // gains.
        c->noise().setProfile(profile);
    }
    half.noise().setAmplitudeGain(0.5f);
    fast.noise().setFrequencyGain(2.0f);
    silent.noise().setAmplitudeGain(0.0f);

    simulate(0.5);
    // simulate(0.5) runs 30 frames of 1/60 s, so the noise clock stands at 0.5 s. A frequency gain
    // of 2 samples the profile at 1.0 s instead, while an amplitude gain scales the sampled value.
    const float t = 30.0f / 60.0f;
    EXPECT_TRUE(approximately(full.state().position, profile->position(t), 1e-5f));
    EXPECT_TRUE(approximately(full.state().rotation, Quaternion::euler(profile->rotation(t)), 1e-5f));
    EXPECT_TRUE(approximately(half.state().position, profile->position(t) * 0.5f, 1e-5f));
    EXPECT_TRUE(approximately(half.state().rotation, Quaternion::euler(profile->rotation(t) * 0.5f), 1e-5f));
    EXPECT_TRUE(approximately(fast.state().position, profile->position(2.0f * t), 1e-5f));
    EXPECT_EQ(silent.state().position, Vector3::zero());
    EXPECT_TRUE(approximately(silent.state().rotation, Quaternion::identity()));
    EXPECT_EQ(silent.transform().position(), Vector3::zero()) << "shake never moves the pose itself";
}

/// Largest turn (or shift) a preset reaches over a few seconds.
float peak(NoisePreset p, bool rotation) {
    const auto profile = engine::noisePreset(p);
    float most = 0.0f;
    // Sampling 5 ms apart over 6 s gives about 1200 samples, so a very short spike between two of
    // them could be missed.
    for (float t = 0.0f; t < 6.0f; t += 0.005f) {
        most = std::fmax(most, (rotation ? profile->rotation(t) : profile->position(t)).magnitude());
    }
    return most;
}

/// Zero crossings of the pitch wave in one second.
int pitchCrossings(NoisePreset p) {
    const auto profile = engine::noisePreset(p);
    int changes = 0;
    // Zero itself counts as not above, so a wave that starts at zero and rises adds one change at
    // its first positive sample.
    bool above = profile->rotation(0.0f).x > 0.0f;
    for (float t = 0.001f; t < 1.0f; t += 0.001f) {
        const bool now = profile->rotation(t).x > 0.0f;
        // The comparison adds 1 when the sign differs from the previous sample and 0 otherwise.
        changes += now != above;
        above = now;
    }
    return changes;
}

TEST(NoisePresetTest, PresetsAreDistinctAndOrderedByStrengthLensAndPace) {
    std::set<std::string> names;
    for (int i = 0; i < engine::kNoisePresetCount; ++i) {
        const auto profile = engine::noisePreset(static_cast<NoisePreset>(i));
        ASSERT_NE(profile, nullptr);
        names.insert(profile->name());
        EXPECT_GT(peak(static_cast<NoisePreset>(i), true), 0.05f) << profile->name();
    }
    // The set drops duplicates, so two presets sharing a name would make it smaller than the
    // preset count.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(engine::kNoisePresetCount));

    EXPECT_LT(peak(NoisePreset::Mild, true), peak(NoisePreset::Strong, true));
    EXPECT_LT(peak(NoisePreset::Strong, true), peak(NoisePreset::Extreme, true));
    EXPECT_LT(peak(NoisePreset::TeleMild, true), peak(NoisePreset::Mild, true)) << "a long lens turns less";
    EXPECT_LT(peak(NoisePreset::TeleMild, true), peak(NoisePreset::TeleStrong, true));
    EXPECT_GT(peak(NoisePreset::WideAngleMild, false), peak(NoisePreset::Mild, false))
        << "a wide lens drifts more";
    EXPECT_LT(peak(NoisePreset::WideAngleMild, true), peak(NoisePreset::WideAngleStrong, true));
    // A simple wave crosses zero twice per cycle, so more than 40 crossings in a second means
    // roughly 20 cycles or more.
    EXPECT_GT(pitchCrossings(NoisePreset::Vibration), 40);
    EXPECT_LT(pitchCrossings(NoisePreset::Mild), 6);
}

} // namespace
