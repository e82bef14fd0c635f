/*
 * Loads the look rig as a scene on a null renderer, steps it for five seconds and watches the car,
 * its particles and the chase camera. What must hold in every frame, the camera's place and aim,
 * is asserted inside the loop. What happens only for a while, the flight and the take-off burst,
 * is remembered in flags and checked after it.
 */
#include "game/scenes/rigs/LookRig.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/LookCarMotion.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;

class LookRigTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The renderer goes in before loadNow() runs the build callback, so the rig is built with
        // a renderer already present.
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        eng().scenes().registerScene(1, "Look", [](engine::Scene& s) { game::LookRig::build(s); });
        eng().scenes().loadNow(1);
    }
};

// The whole rig runs headless: the null back end draws nothing while the car, its wheels, the
// particles and the chase camera carry on.
TEST_F(LookRigTest, RunsHeadlessThroughAJumpWithTheCameraBehind) {
    Entity* car = Entity::find("Car");
    ASSERT_NE(car, nullptr);
    auto* motion = car->getComponent<engine::LookCarMotion>();
    auto* dust = car->findChild("Dust")->getComponent<engine::ParticleSystem>();
    auto* burst = Entity::find("TakeOffBurst")->getComponent<engine::ParticleSystem>();
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(engine::RenderSettings::current().skybox, nullptr);

    bool flew = false;
    bool sparked = false;
    float highest = 0.0f;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        step();
        flew = flew || motion->airborne();
        sparked = sparked || burst->particleCount() > 0;
        // Keeps the peak of the jump, since the car may be back on the ground when the loop ends.
        highest = std::max(highest, car->transform().position().y);
        const engine::Vector3 toCar = car->transform().position() - cam->transform().position();
        // The car drives towards +z, so a positive z from camera to car means the camera is
        // behind.
        ASSERT_GT(toCar.z, 0.0f) << "the camera stays behind the car, frame " << frame;
        // The viewport z is the depth in front of the camera. The position check alone would also
        // pass with the camera turned away from the car.
        ASSERT_GT(cam->worldToViewportPoint(car->transform().position()).z, 0.0f) << "and looks at it";
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(sparked);
    EXPECT_GT(highest, 4.0f) << "over the ramp's lip";
    EXPECT_GT(dust->particleCount(), 0);
    // A wheel that never turned or steered would still have the identity rotation.
    EXPECT_FALSE(car->findChild("WheelFL")->transform().localRotation() == engine::Quaternion::identity());
}

} // namespace
