/*
 * Drives an orbit camera around a target object and checks where the eye ends up, how drags turn
 * it, how pitch is limited, how it coasts after release and what happens with no target. The
 * fixture starts from a known distance, yaw and pitch, so the expected angles can be worked out by
 * hand. Drags are handed over between frames and their effect is read after step() has run a
 * frame.
 */
#include "engine/camera/OrbitCamera.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

class OrbitCameraTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = &scene().createObject("Car");
        target->transform().setPosition({10.0f, 0.0f, -4.0f});
        orbit = &scene().createObject("Camera").addComponent<engine::OrbitCamera>();
        orbit->target = target;
        orbit->targetOffset = {0.0f, 1.0f, 0.0f};
        orbit->distance = 6.0f;
        orbit->yaw = 0.0f;
        orbit->pitch = 10.0f;
    }
    // The orbited point is the target's position plus the offset, here (10, 1, -4).
    Vector3 focus() const { return target->transform().position() + orbit->targetOffset; }

    engine::Entity* target = nullptr;
    engine::OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, StaysAtItsDistanceLookingAtTheTarget) {
    step();
    const Vector3 eye = orbit->transform().position();
    EXPECT_NEAR((eye - focus()).magnitude(), 6.0f, 1e-4f);
    const Vector3 toFocus = (focus() - eye).normalized();
    const Vector3 forward = orbit->transform().rotation() * Vector3::forward();
    // The dot product of two unit vectors is 1 when they point the same way.
    EXPECT_NEAR(Vector3::dot(toFocus, forward), 1.0f, 1e-4f);
}

TEST_F(OrbitCameraTest, DragTurnsByThePixelsMoved) {
    orbit->degreesPerPixel = 0.5f;
    orbit->beginDrag();
    orbit->drag({40.0f, 0.0f});
    step();
    // 40 pixels at 0.5 degrees each add 20 to a yaw that starts at 0.
    EXPECT_NEAR(orbit->yaw, 20.0f, 1e-4f);
    orbit->drag({0.0f, -10.0f});
    step();
    // Vertical movement counts with the opposite sign: -10 pixels at 0.5 add 5 to the starting
    // pitch of 10.
    EXPECT_NEAR(orbit->pitch, 15.0f, 1e-4f) << "dragging down looks from higher up";
}

TEST_F(OrbitCameraTest, PitchStaysWithinItsLimits) {
    orbit->beginDrag();
    orbit->drag({0.0f, -10000.0f});
    step();
    EXPECT_FLOAT_EQ(orbit->pitch, orbit->maxPitch);
    orbit->drag({0.0f, 10000.0f});
    step();
    EXPECT_FLOAT_EQ(orbit->pitch, orbit->minPitch);
}

TEST_F(OrbitCameraTest, FlickCoastsThenSlowsToAStop) {
    orbit->beginDrag();
    orbit->drag({20.0f, 0.0f});
    step();
    orbit->endDrag();
    const float released = orbit->yaw;
    step(30);
    const float coasted = orbit->yaw - released;
    EXPECT_GT(coasted, 1.0f);
    simulate(5.0);
    const float settled = orbit->yaw;
    // Another half second of frames must barely move the yaw once the spin has died down.
    step(30);
    EXPECT_NEAR(orbit->yaw, settled, 0.01f);
    EXPECT_LT(std::abs(orbit->spin().x), 0.1f);
}

TEST_F(OrbitCameraTest, HoldingStillWhileDraggingStopsTheSpin) {
    orbit->beginDrag();
    orbit->drag({20.0f, 0.0f});
    step();
    // This frame gets no drag call, which counts as holding still and clears the spin before the
    // release.
    step();
    orbit->endDrag();
    const float released = orbit->yaw;
    step(30);
    EXPECT_FLOAT_EQ(orbit->yaw, released);
}

TEST_F(OrbitCameraTest, WithoutATargetTheCameraStaysPut) {
    orbit->target = nullptr;
    orbit->transform().setPosition({1.0f, 2.0f, 3.0f});
    orbit->beginDrag();
    orbit->drag({50.0f, 0.0f});
    step();
    EXPECT_EQ(orbit->transform().position(), (Vector3{1.0f, 2.0f, 3.0f}));
}

} // namespace
