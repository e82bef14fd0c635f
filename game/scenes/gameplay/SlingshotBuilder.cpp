#include "game/scenes/gameplay/SlingshotBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/util/Log.h"
#include "engine/vehicle/DefaultCar.h"
#include "game/scenes/patches/PatchKit.h"
#include "game/vehicle/RopeBehaviour.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The meter spans the last hundredth of the way to backwardLimit.
constexpr float kMeterSpan = 0.99f;
// The catapult's rope ends run from 0 to 10 over the pull and sit 2 to each side of the car.
constexpr float kRopeTravel = 10.0f;
constexpr float kRopeSide = 2.0f;
constexpr float kCarHalfWidth = 1.0f;
constexpr float kPadRadius = 0.32f;
constexpr float kPostHeight = 2.2f;
constexpr float kBasePlate = 0.12f;
// Used when the car has no chassis box to rest on.
constexpr float kDefaultRestHeight = 0.8f;
// The drag reads the world point 10 m in front of the camera, so the aim camera looks at the pull from
// 10 m off the car's side: the car then stays under the finger.
constexpr Vector3 kAimPosition{9.8f, 2.4f, -2.5f};
constexpr Vector3 kAimAt{0.0f, 0.6f, -1.5f};
// Off-centre rays to the car's flank run longer than the 10 m to its centre.
constexpr float kTouchReach = 15.0f;

// Height of the car's origin above the road while it waits: its wheels are off, so it rests on the
// chassis box.
float restHeight(const Entity& car) {
    const Entity* body = car.child(0);
    const auto* box = body ? body->getComponent<engine::BoxCollider>() : nullptr;
    if (!box) {
        return kDefaultRestHeight;
    }
    return -(body->transform().localPosition().y + box->center().y - box->size().y * 0.5f);
}

void post(Entity& root, const char* name, float side, float padHeight) {
    Entity& p = root.createChild(name);
    p.transform().setLocalPosition({side * SlingshotBuilder::kPostSpan, 0.0f, 0.0f});
    MeshBuilder frame;
    frame.box({0.0f, kBasePlate * 0.5f, 0.0f}, {1.4f, kBasePlate, 1.4f});
    frame.box({0.0f, kBasePlate + kPostHeight * 0.5f, 0.0f}, {0.26f, kPostHeight, 0.26f});
    // A back brace takes the pull of the rope, and an arm over the road carries the cap.
    frame.setTransform(
        engine::Matrix4x4::trs({0.0f, 0.95f, -0.55f}, Quaternion::euler(-32.0f, 0.0f, 0.0f), Vector3::one()));
    frame.box({}, {0.16f, 2.0f, 0.16f});
    frame.setTransform(engine::Matrix4x4::identity());
    frame.box({-side * 0.3f, kBasePlate + kPostHeight, 0.0f}, {0.8f, 0.16f, 0.2f});
    PatchKit::visual(p, "Frame", frame.build(), PatchKit::Paint::Steel);
    MeshBuilder pad;
    pad.cylinder({0.0f, padHeight, 0.0f}, kPadRadius, 0.9f, 24);
    PatchKit::visual(p, "Pad", pad.build(), PatchKit::Paint::Stripes);
    MeshBuilder cap;
    cap.cylinder({-side * 0.6f, kBasePlate + kPostHeight + 0.1f, 0.0f}, 0.14f, 0.12f, 16);
    PatchKit::visual(p, "Cap", cap.build(), PatchKit::Paint::Red);
}

engine::LineRenderer& rope(Entity& frame, const char* name, Vector3 post) {
    auto& line = frame.createChild(name).addComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    line.setPositionCount(2);
    line.setPosition(0, post);
    line.startWidth = 0.09f;
    line.endWidth = 0.06f;
    line.colorGradient = engine::Gradient(Color::fromRgba8(38, 38, 42), Color::fromRgba8(62, 62, 70));
    return line;
}

engine::AudioSource& sound(Entity& root, const char* name, const char* clip, bool loop) {
    auto& source = root.createChild(name).addComponent<engine::AudioSource>();
    source.setClip(engine::ClipLibrary::get(clip));
    source.setLoop(loop);
    return source;
}

} // namespace

float SlingshotBuilder::backwardLimitFor(float restZ) {
    return restZ / kMeterSpan;
}

float SlingshotBuilder::powerMultiplierFor(float mass) {
    // A full pull gives a = 10 and the impulse a x PowerMultiplier x 100.
    return mass * kLaunchSpeed / 1000.0f;
}

Catapult& SlingshotBuilder::build(engine::Scene& scene, Vector3 startPosition, Quaternion startRotation,
                                  Entity& car, const Hud& hud) {
    if (startPosition.z >= 0.0f) {
        engine::Log::error("SlingshotBuilder: the start marker must stand behind the origin (z < 0) to be "
                           "pulled back; the slingshot will not shoot");
    }
    Entity& root = scene.createObject("Slingshot");
    root.setActive(false);
    root.transform().setPositionAndRotation(startPosition, startRotation);

    const float height = restHeight(car);
    post(root, "PostLeft", -1.0f, height);
    post(root, "PostRight", 1.0f, height);

    // The ropes live in the catapult's own units: x mirrored and halved so its ±2 lands on the car's
    // flanks, z scaled so its 0..10 spans the real pull. The rope end at the car is then the car's
    // local position in this frame.
    const float restZ = startPosition.z;
    const float pull = std::max(restZ - backwardLimitFor(restZ), 0.01f);
    Entity& frame = root.createChild("Ropes");
    frame.transform().setLocalPosition({0.0f, height, 0.0f});
    frame.transform().setLocalScale({-kCarHalfWidth / kRopeSide, 1.0f, pull / kRopeTravel});
    const float padX = (SlingshotBuilder::kPostSpan - kPadRadius) * kRopeSide / kCarHalfWidth;
    engine::LineRenderer& left = rope(frame, "RopeLeft", {padX, 0.0f, 0.0f});
    engine::LineRenderer& right = rope(frame, "RopeRight", {-padX, 0.0f, 0.0f});

    Entity& aimGo = root.createChild("AimCamera");
    aimGo.transform().setLocalPosition(kAimPosition);
    aimGo.transform().setLocalRotation(Quaternion::lookRotation(kAimAt - kAimPosition));
    auto& aim = aimGo.addComponent<engine::VirtualCamera>();
    aim.setPriority(kAimPriority);

    auto& c = root.addComponent<Catapult>();
    c.PowerSlider = hud.PowerSlider;
    if (Entity* panel = hud.PowerSlider.get()) {
        panel->setActive(false);
    }
    c.fillImage = hud.fillImage;
    c.PowerText = hud.PowerText;
    c.TutorialText = hud.TutorialText;
    c.HandImage = hud.HandImage;
    c.GamePlayButtons = hud.GamePlayButtons;
    c.AimCamera = &aim;
    c.RaycastDistance = kTouchReach;
    const auto* body = car.getComponent<engine::RigidBody>();
    c.PowerMultiplier = powerMultiplierFor(body ? body->mass() : engine::DefaultCar::kMass);
    c.ForwardLimit = restZ;
    c.backwardLimit = backwardLimitFor(restZ);
    c.lineLeft = &left;
    c.lineRight = &right;
    c.StartColor = engine::Gradient(Color::fromRgba8(70, 210, 95), Color::fromRgba8(35, 150, 60));
    c.MidColor = engine::Gradient(Color::fromRgba8(255, 215, 40), Color::fromRgba8(235, 160, 20));
    c.EndColor = engine::Gradient(Color::fromRgba8(255, 70, 50), Color::fromRgba8(190, 20, 20));
    c.StretchingSound = &sound(root, "StretchingSound", "RopeStretch", false);
    c.ShootSound = &sound(root, "ShootSound", "Shot", false);
    c.BurnOutSound = &sound(root, "BurnOutSound", "BurnOut", true);

    frame.createChild("RopeEnd").addComponent<RopeBehaviour>().catapult = &c;
    root.setActive(true);
    return c;
}

} // namespace game
