#include "game/scenes/gameplay/HelicopterBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/HeliCopterMovement.h"
#include "game/scenes/gameplay/RotorSpin.h"

#include <memory>
#include <string>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {
constexpr Color kPaint{0.78f, 0.12f, 0.10f, 1.0f};
constexpr Color kStripe{0.95f, 0.95f, 0.92f, 1.0f};
constexpr Color kGlass{0.25f, 0.45f, 0.62f, 1.0f};
constexpr Color kMetal{0.22f, 0.23f, 0.25f, 1.0f};
constexpr Color kHookYellow{0.95f, 0.75f, 0.10f, 1.0f};
// Nose down while flying in; level when it hovers over the drop.
constexpr float kFlightTiltDeg = 8.0f;
constexpr float kMainRotorDegPerSec = 1500.0f;
constexpr float kTailRotorDegPerSec = 2400.0f;
constexpr float kRotorVolume = 0.7f;
// The hook hangs this high above the root, just over a car's roof.
constexpr float kHookHeight = HelicopterBuilder::kCarHeight + 2.6f;
// The trigger is thin along the flight, so the drop happens right on the marker. It reaches 1.2 m below
// the root, so a descent that goes on for 0.6 s at the flight speed after it meets a checkpoint's 5-m
// volume stops with the car just above the road.
const Vector3 kTriggerSize{0.4f, 2.4f, 1.5f};

std::shared_ptr<engine::Material> paintedMaterial() {
    static const auto material =
        std::make_shared<engine::Material>(engine::Material::Shader::Lit, Color::white());
    return material;
}

Entity& part(Entity& parent, const std::string& name, const MeshBuilder& mesh, Vector3 at = {}) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(at);
    go.addComponent<engine::MeshRenderer>(mesh.build(), paintedMaterial());
    return go;
}

// The cabin and what is fixed to it, in a frame with the nose along +z and the cabin's centre at 0.
MeshBuilder cabin() {
    MeshBuilder b;
    b.setColor(kPaint).sphere({0.0f, 0.0f, 0.4f}, 1.5f, 20, 12);
    b.setColor(kGlass).sphere({0.0f, 0.25f, 1.15f}, 1.1f, 18, 10);
    b.setColor(kPaint).box({0.0f, 1.1f, -0.4f}, {1.1f, 0.7f, 1.8f});
    b.setColor(kPaint).box({0.0f, 0.35f, -3.4f}, {0.45f, 0.5f, 4.4f});
    b.setColor(kStripe).box({0.0f, 0.35f, -2.2f}, {0.47f, 0.52f, 0.5f});
    b.setColor(kPaint).wedge({0.0f, 1.0f, -5.5f}, {0.14f, 1.5f, 0.9f});
    b.setColor(kStripe).box({0.0f, 0.45f, -4.9f}, {1.8f, 0.08f, 0.5f});
    b.setColor(kMetal).cylinder({0.0f, 1.7f, 0.2f}, 0.14f, 0.5f, 10);
    for (const float side : {-1.0f, 1.0f}) {
        b.setColor(kMetal).box({side * 1.05f, -1.75f, 0.3f}, {0.12f, 0.12f, 3.6f});
        for (const float z : {-0.6f, 1.2f}) {
            b.setColor(kMetal).box({side * 0.95f, -1.25f, z}, {0.1f, 1.0f, 0.1f});
        }
    }
    return b;
}

MeshBuilder mainRotor() {
    MeshBuilder b;
    b.setColor(kMetal).cylinder({}, 0.3f, 0.18f, 12);
    b.setColor(kMetal).box({}, {8.6f, 0.05f, 0.32f});
    b.setColor(kMetal).box({}, {0.32f, 0.05f, 8.6f});
    b.setColor(kStripe).box({4.1f, 0.0f, 0.0f}, {0.4f, 0.06f, 0.33f});
    b.setColor(kStripe).box({-4.1f, 0.0f, 0.0f}, {0.4f, 0.06f, 0.33f});
    return b;
}

MeshBuilder tailRotor() {
    MeshBuilder b;
    b.setColor(kMetal).box({}, {0.04f, 1.7f, 0.18f});
    b.setColor(kMetal).box({}, {0.04f, 0.18f, 1.7f});
    return b;
}

// The hook at the origin with the cable rising `cable` metres to the cabin's belly, and a spreader with
// four straps down to the car's roof.
MeshBuilder hookAndCable(float cable) {
    MeshBuilder b;
    b.setColor(kMetal).box({0.0f, cable * 0.5f, 0.0f}, {0.06f, cable, 0.06f});
    b.setColor(kHookYellow).box({}, {0.35f, 0.45f, 0.35f});
    b.setColor(kHookYellow).box({0.0f, -0.3f, 0.0f}, {1.6f, 0.1f, 0.12f});
    for (const float x : {-0.75f, 0.75f}) {
        for (const float z : {-1.2f, 1.2f}) {
            const Vector3 top{x, -0.3f, 0.0f};
            const Vector3 bottom{x * 1.1f, -1.1f, z};
            const Vector3 d = bottom - top;
            b.setTransform(engine::Matrix4x4::trs(
                (top + bottom) * 0.5f, engine::Quaternion::fromToRotation(Vector3::up(), d), Vector3::one()));
            b.setColor(kMetal).box({}, {0.03f, d.magnitude(), 0.03f});
            b.setTransform(engine::Matrix4x4::identity());
        }
    }
    return b;
}
} // namespace

HelicopterBuilder::Parts HelicopterBuilder::build(engine::Scene& scene, Vector3 at) {
    Entity& root = scene.createObject("HeliCopter");
    root.setTag("helicopter");
    // Yawed so the left axis, the way it flies, points down the track (+z).
    root.transform().setPositionAndRotation(at, engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    auto& body = root.addComponent<engine::RigidBody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
    auto& trigger = root.addComponent<engine::BoxCollider>();
    trigger.setSize(kTriggerSize);
    trigger.setIsTrigger(true);

    // Everything visible, turned back so its nose points the way the root flies.
    Entity& model = root.createChild("Model");
    model.transform().setLocalRotation(engine::Quaternion::euler(0.0f, -90.0f, 0.0f));
    Entity& mesh = model.createChild("HeliCopterMesh");
    mesh.transform().setLocalPosition({0.0f, kCabinHeight, 0.0f});
    mesh.transform().setLocalRotation(engine::Quaternion::euler(kFlightTiltDeg, 0.0f, 0.0f));
    part(mesh, "Cabin", cabin());
    auto& main = part(mesh, "MainRotor", mainRotor(), {0.0f, 2.0f, 0.2f}).addComponent<RotorSpin>();
    main.degreesPerSecond = kMainRotorDegPerSec;
    auto& tail = part(mesh, "TailRotor", tailRotor(), {0.28f, 0.95f, -5.6f}).addComponent<RotorSpin>();
    tail.axis = Vector3::right();
    tail.degreesPerSecond = kTailRotorDegPerSec;

    Entity& hook =
        part(model, "Hook", hookAndCable(kCabinHeight - 1.4f - kHookHeight), {0.0f, kHookHeight, 0.0f});
    Entity& cars = hook.createChild("Vehicles");
    cars.transform().setLocalPosition({0.0f, kCarHeight - kHookHeight, 0.0f});
    Entity& view = model.createChild("FlightView");
    view.transform().setLocalPosition({0.0f, kCabinHeight * 0.3f, 0.0f});

    auto& sound = root.addComponent<engine::AudioSource>();
    sound.setClip(engine::ClipLibrary::get("HelicopterRotor"));
    sound.setLoop(true);
    sound.setVolume(kRotorVolume);
    sound.setPlayOnAwake(true);

    auto& flight = root.addComponent<HeliCopterMovement>();
    flight.speed = kFlightSpeed;
    flight.HeliCopterMesh = &mesh;
    flight.setEnabled(false);
    return {&root, &cars, &view};
}

} // namespace game
