/*
 * Places a camera behind a target and compares the pose it computes with positions worked out by
 * hand. One camera and one target serve the whole table: each case changes only the target's
 * rotation and the cinematic flag, then asks for the pose directly, with no frame stepped in
 * between. The first call, made before a target is set, must report failure.
 */
#include "support/EngineFixture.h"

#include "engine/core/Scene.h"
#include "engine/vehicle/VehicleCamera.h"

#include <gtest/gtest.h>

using namespace engine;

class VehicleCameraTest : public testing_support::EngineFixture {};

TEST_F(VehicleCameraTest, ChasesFromBehindLevelAndSwingsOutWhenCinematic) {
    Entity& rig = scene().createObject("Camera");
    auto& cam = rig.addComponent<VehicleCamera>();
    Vector3 position;
    Quaternion rotation;
    EXPECT_FALSE(cam.pose(position, rotation)) << "nothing to follow";

    Entity& target = scene().createObject("Target");
    target.transform().setPosition({10, 1, 50});
    cam.target = &target;
    struct Case {
        const char* name;
        Vector3 targetEuler;
        bool cinematic;
        Vector3 expected;
    };
    // The target stands at (10, 1, 50), so the chase offset is 2.5 up and 7 back: y 1 + 2.5 = 3.5
    // and z 50 - 7 = 43. Turned 90 degrees right, its back faces -x, giving x 10 - 7 = 3. The
    // cinematic offset is 6 to the side, 2.5 up and 11 back.
    const Case cases[] = {
        // name            target rotation  cinematic  camera position
        {"Chase", {0, 0, 0}, false, {10, 3.5f, 43}},
        {"PitchIgnored", {-60, 0, 0}, false, {10, 3.5f, 43}},
        {"TurnedRight", {0, 90, 0}, false, {3, 3.5f, 50}},
        {"Cinematic", {0, 0, 0}, true, {16, 3.5f, 39}},
    };
    for (const Case& c : cases) {
        target.transform().setEulerAngles(c.targetEuler);
        cam.cinematic = c.cinematic;
        ASSERT_TRUE(cam.pose(position, rotation)) << c.name;
        EXPECT_TRUE(approximately(position, c.expected, 1e-4f)) << c.name;
        // Whatever the offset, the camera must look straight at the target's position.
        const Vector3 look = rotation * Vector3::forward();
        EXPECT_TRUE(approximately(look, (target.transform().position() - position).normalized(), 1e-4f))
            << c.name;
    }
}
