#include "engine/vehicle/DefaultCar.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <array>

namespace engine {

namespace {

// Wheel mounts in the car's frame: half track, height, half wheelbase.
constexpr float kHalfTrack = 0.8f;
constexpr float kMountHeight = -0.2f;
constexpr float kHalfBase = 1.6f;
// The chassis sits high on its wheels with short overhangs, so its corners clear the start of a steep
// ramp even with the suspension pressed in.
constexpr Vector3 kBodyCenter{0.0f, 0.1f, 0.0f};
// A low centre of mass keeps the car on its wheels in landings and on steep ramps.
constexpr Vector3 kCenterOfMass{0.0f, -0.35f, 0.0f};

struct Mount {
    const char* name;
    float x;
    float z;
};
constexpr std::array<Mount, VehicleController::kWheelCount> kMounts{{
    {"FrontLeft", -kHalfTrack, kHalfBase},
    {"FrontRight", kHalfTrack, kHalfBase},
    {"RearLeft", -kHalfTrack, -kHalfBase},
    {"RearRight", kHalfTrack, -kHalfBase},
}};

} // namespace

Entity& DefaultCar::build(Scene& scene, const Vector3& position, const std::string& name) {
    auto root = Entity::create(name);
    root->transform().setPosition(position);

    Entity& body = root->createChild("Body");
    auto& chassis = body.addComponent<BoxCollider>();
    chassis.setSize(kBodySize);
    chassis.setCenter(kBodyCenter);
    Entity& cameraTarget = root->createChild("CameraTarget");
    cameraTarget.transform().setLocalPosition({0.0f, 0.6f, 0.0f});

    auto& rb = root->addComponent<RigidBody>();
    rb.setMass(kMass);
    rb.setCenterOfMass(kCenterOfMass);
    rb.setCanSleep(false);

    auto& car = root->addComponent<VehicleController>();
    for (std::size_t i = 0; i < kMounts.size(); ++i) {
        Entity& mount = root->createChild(std::string(kMounts[i].name) + "Wheel");
        mount.transform().setLocalPosition({kMounts[i].x, kMountHeight, kMounts[i].z});
        auto& wheel = mount.addComponent<WheelCollider>();
        wheel.radius = 0.38f;
        wheel.suspensionDistance = 0.35f;
        wheel.suspensionSpring = 40.0f;
        wheel.suspensionDamper = 5.0f;
        wheel.grip = 2.0f;
        car.wheels[i] = &wheel;
    }
    for (std::size_t i = 0; i < kMounts.size(); ++i) {
        Entity& model = root->createChild(std::string(kMounts[i].name) + "Model");
        model.transform().setLocalPosition({kMounts[i].x, kMountHeight - 0.35f, kMounts[i].z});
        car.wheelModels[i] = &model;
    }

    auto& camera = root->addComponent<VehicleCamera>();
    camera.target = &cameraTarget;
    return scene.adopt(std::move(root));
}

} // namespace engine
