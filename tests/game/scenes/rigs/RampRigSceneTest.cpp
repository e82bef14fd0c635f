/*
 * Loads the dressed ramp rig as a scene on a null renderer and follows one drive up to the first
 * landing after a real flight. In each frame the wheels decide which branch runs: off the ground
 * the dust must stop, on the ground it must flow. The flags flew, burstSeen and landedAfterFlight
 * build on one another in that order, and the last one ends the loop.
 */
#include "game/scenes/rigs/RampRigScene.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::ParticleSystem;

class RampRigSceneTest : public testing_support::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        eng().addModule<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        eng().scenes().registerScene(1, "Ramp", [](engine::Scene& s) { game::RampRigScene::build(s); });
        eng().scenes().loadNow(1);
    }
};

// The dressed rig drives and jumps like the headless one, and its effects follow the wheels.
TEST_F(RampRigSceneTest, DustFollowsTheWheelsThroughTheJump) {
    Entity* car = Entity::find("Car");
    ASSERT_NE(car, nullptr);
    const auto* controller = car->getComponent<engine::VehicleController>();
    auto* trail = car->findChild("Dust")->getComponent<ParticleSystem>();
    auto* burst = Entity::find("TakeOffBurst")->getComponent<ParticleSystem>();
    ASSERT_NE(car->findChild("BodyMesh")->getComponent<engine::MeshRenderer>(), nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);

    // One touching wheel is enough, so the car counts as airborne only when all its wheels are off
    // the ground.
    const auto grounded = [&] {
        for (const auto& w : controller->wheels) {
            if (w->isGrounded()) {
                return true;
            }
        }
        return false;
    };
    // The car settles onto its wheels first; a flight is half a second or more off the ground.
    int airborneFrames = 0;
    bool flew = false;
    bool burstSeen = false;
    bool landedAfterFlight = false;
    // Allows 840 frames, 14 s at 60 a second, for the run-up, the jump and the landing.
    for (int frame = 0; frame < 14 * 60 && !landedAfterFlight; ++frame) {
        step();
        if (!grounded()) {
            // Needs 30 airborne frames in a row, half a second, because any contact sets the count
            // back to zero; a hop while settling is too short. Once flew is true the count is no
            // longer advanced.
            flew = flew || ++airborneFrames >= 30;
            EXPECT_EQ(trail->rateOverTime, 0.0f) << "no dust in the air";
            // A burst counts only once the flight is confirmed, so its particles must still be
            // alive half a second after take-off.
            burstSeen = burstSeen || (flew && burst->particleCount() > 0);
        } else {
            airborneFrames = 0;
            // Stays false while the car settles, as flew is not yet set; the first contact after a
            // flight makes it true.
            landedAfterFlight = flew;
            EXPECT_GT(trail->rateOverTime, 0.0f);
        }
        ASSERT_LT(engine::Camera::main()->transform().position().z, car->transform().position().z)
            << "the chase camera stays behind, frame " << frame;
    }
    EXPECT_TRUE(flew);
    EXPECT_TRUE(burstSeen);
    EXPECT_TRUE(landedAfterFlight);
    // The loop stops on the landing frame, so this z is where the car came down and not where it
    // rolled to.
    EXPECT_GT(car->transform().position().z, 150.0f) << "over the gap";
    EXPECT_GT(trail->particleCount(), 0);
}

} // namespace
