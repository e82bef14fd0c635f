#include "game/scenes/cars/CarAssembly.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/WheelCollider.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/cars/CarLooks.h"
#include "game/scenes/cars/CarMaterials.h"
#include "game/scenes/characters/DriverChoice.h"
#include "game/scenes/characters/SeatedDriver.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using engine::Color;
using engine::Entity;
using engine::Vector3;

// Index i links a name, a position from wheelPositions and the controller's wheel and model slots,
// so the order here must match that of the positions.
constexpr std::array<const char*, 4> kWheelNames{"FrontLeft", "FrontRight", "RearLeft", "RearRight"};

// Where the wheel hangs below its mount at rest: full travel less the static sag.
float restDrop(const CarDesign& d) {
    // Stiffness is per kilogram, so the mass cancels out: each wheel carries a quarter of the
    // weight and sags 9.81 / (4 * 40) = 0.061 m. With 0.35 m of travel the wheel hangs 0.289 m
    // below its mount.
    return d.suspensionDistance - 9.81f / (4.0f * CarAssembly::kSpring);
}

void renderer(Entity& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material) {
    parent.createChild(name).addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

engine::BoxCollider& box(Entity& go, const std::string& tag, Vector3 center, Vector3 size, bool trigger) {
    go.setTag(tag);
    auto& c = go.addComponent<engine::BoxCollider>();
    c.setCenter(center);
    c.setSize(size);
    c.setIsTrigger(trigger);
    return c;
}

engine::ParticleSystem& dust(Entity& go) {
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.startLifetime = {0.8f, 1.4f};
    ps.startSpeed = {1.0f, 2.5f};
    ps.startSize = {0.5f, 0.9f};
    ps.startColor = Color::fromRgba8(196, 180, 150, 200);
    ps.shapeAngle = 35.0f;
    ps.drag = 0.8f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 3.0f);
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.material = CarMaterials::puff();
    return ps;
}

void smoke(Entity& go) {
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.rateOverTime = 24.0f;
    ps.startLifetime = {1.5f, 2.5f};
    ps.startSpeed = {1.0f, 2.0f};
    ps.startSize = {0.6f, 1.0f};
    ps.startColor = Color::fromRgba8(60, 60, 64, 190);
    ps.shapeAngle = 15.0f;
    ps.gravityModifier = -0.1f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 4.0f);
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.material = CarMaterials::puff();
}

void fire(Entity& go) {
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.rateOverTime = 60.0f;
    ps.startLifetime = {0.3f, 0.6f};
    ps.startSpeed = {1.5f, 3.0f};
    ps.startSize = {0.4f, 0.8f};
    ps.startColor = Color::fromRgba8(255, 190, 70);
    ps.shapeAngle = 12.0f;
    ps.shapeRadius = 0.4f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 0.3f);
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}, {Color::fromRgba8(255, 80, 20), 1.0f}},
                                 {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.material = CarMaterials::flame();
}

engine::AudioSource& loop(Entity& parent, const char* name, const char* clip) {
    auto& source = parent.createChild(name).addComponent<engine::AudioSource>();
    source.setClip(engine::ClipLibrary::get(clip));
    source.setLoop(true);
    source.setPlayOnAwake(true);
    source.setVolume(0.0f);
    return source;
}

// Share of the shell height the overhangs' boxes start above the floor.
constexpr float kOverhangLift = 0.4f;

void buildBody(Entity& root, const CarDesign& d, const std::string& tag, float ground) {
    const auto& s = d.style;
    Entity& body = root.createChild("Body");
    // The chassis boxes cover the lower shell, lifted with the body so off-roaders keep their clearance.
    // Only the floor between the tyres reaches down to the clearance; the overhangs collide higher up,
    // so the road rising into a loop or up a ramp meets the wheels first instead of catching the nose
    // of a fast car and stopping it dead.
    const float shell = (s.height - s.groundClearance) * 0.55f + 0.1f;
    const float floor = ground + s.groundClearance + 0.05f;
    const float between = std::min(s.length * 0.92f, s.wheelBase + 1.6f * s.wheelRadius);
    box(body, tag, {0.0f, floor + shell * 0.5f, 0.0f}, {s.width, shell, between}, false);
    const float lift = shell * kOverhangLift;
    box(body, tag, {0.0f, floor + lift + (shell - lift) * 0.5f, 0.0f},
        {s.width, shell - lift, s.length * 0.92f}, false);

    for (const float side : {-1.0f, 1.0f}) {
        Entity& go = body.createChild(side < 0.0f ? "DustLeft" : "DustRight");
        go.transform().setLocalPosition(
            {side * s.track * 0.5f, ground + 0.15f, -s.wheelBase * 0.5f - s.wheelRadius});
        go.transform().setLocalRotation(engine::Quaternion::euler(-20.0f, 180.0f, 0.0f));
        dust(go);
    }

    Entity& intact = body.createChild("Intact");
    intact.transform().setLocalPosition({0.0f, ground, 0.0f});
    // The glass is drawn on its own, see-through, so the driver shows in the seat.
    engine::CarBuilder::Style open = s;
    open.glassInBody = false;
    renderer(intact, "Shell", engine::CarBuilder::body(open), CarMaterials::paint());
    renderer(intact, "Glass", engine::CarBuilder::glass(s), CarMaterials::glass());
    renderer(intact, "Trim", CarLooks::trim(d), CarMaterials::chrome());
    renderer(intact, "Decals", CarLooks::decals(d), CarMaterials::decal());
    renderer(intact, "Lamps", CarLooks::lamps(d), CarMaterials::lamp());

    Entity& wreck = body.createChild("Wreck");
    wreck.transform().setLocalPosition({0.0f, ground, 0.0f});
    wreck.transform().setLocalRotation(engine::Quaternion::euler(3.0f, 0.0f, -4.0f));
    renderer(wreck, "Shell", CarLooks::wreck(d), CarMaterials::soot());
    // The follow cameras turn to the wreck's child 1 when the car blows up.
    wreck.createChild("CameraTarget").transform().setLocalPosition({0.0f, s.height, 0.0f});
    wreck.setActive(false);
}

void buildFlipZones(Entity& root, const std::string& tag) {
    // The sensor rides on the nose; the four zones keep still around the car's origin (the flip counter's
    // follower detaches them), ringed top, front, bottom, back. At rest the sensor sits in zone 2, so a
    // nose-down flip runs 3, 4, 1 and a nose-up flip 1, 4, 3.
    Entity& sensor = root.createChild("FlipSensor");
    sensor.setTag(tag);
    sensor.transform().setLocalPosition({0.0f, 0.0f, CarAssembly::kFlipRadius});
    auto& sphere = sensor.addComponent<engine::SphereCollider>();
    sphere.setRadius(0.1f);
    sphere.setIsTrigger(true);

    Entity& zones = root.createChild("FlipZones");
    const float r = CarAssembly::kFlipRadius;
    const std::array<Vector3, 4> centers{
        {{0.0f, r, 0.0f}, {0.0f, 0.0f, r}, {0.0f, -r, 0.0f}, {0.0f, 0.0f, -r}}};
    for (std::size_t i = 0; i < centers.size(); ++i) {
        Entity& zone = zones.createChild("checkSt" + std::to_string(i + 1));
        zone.transform().setLocalPosition(centers[i]);
        box(zone, "", Vector3::zero(), {1.0f, r * 0.7f, r * 0.7f}, true);
    }
}

engine::ParticleSystem& flame(Entity& go, Color tip) {
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.rateOverTime = 50.0f;
    ps.startLifetime = {0.2f, 0.35f};
    ps.startSpeed = {3.0f, 5.0f};
    ps.startSize = {0.18f, 0.3f};
    ps.startColor = Color::fromRgba8(255, 220, 140);
    ps.shapeAngle = 6.0f;
    ps.sizeOverLifetime = engine::Curve::linear(1.0f, 0.4f);
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}, {tip, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps.material = CarMaterials::flame();
    return ps;
}

// Exhaust flames and boost flames at the two tail pipes, pointing backwards.
void buildTailPipes(Entity& root, const CarDesign& d, float ground) {
    const auto& s = d.style;
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 tip{side * s.width * 0.275f, ground + s.groundClearance + 0.12f,
                          -s.length * 0.5f - 0.1f};
        const std::string suffix = side < 0.0f ? "Left" : "Right";
        for (const bool boost : {false, true}) {
            Entity& go = root.createChild((boost ? "Boost" : "Exhaust") + suffix);
            go.transform().setLocalPosition(tip);
            go.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
            auto& ps = flame(go, boost ? Color::fromRgba8(60, 120, 255) : Color::fromRgba8(255, 80, 20));
            if (boost) {
                ps.startSpeed = {6.0f, 9.0f};
                ps.startSize = {0.3f, 0.45f};
            }
        }
    }
}

// The driver fills the cabin from the seat to just under the roof; the helmet may touch it.
void seatDriver(Entity& seat, const std::string& tag, float headroom) {
    const float scale = std::clamp(headroom / SeatedDriver::kSeatedHeight, 0.45f, 1.0f);
    const bool player = tag == "Player";
    const std::size_t look = DriverChoice::playerLook(GameEconomy::shared());
    SeatedDriver::build(seat, player ? look : DriverChoice::opponentLook(look), scale,
                        player ? SeatedDriver::Variant::Player : SeatedDriver::Variant::Opponent);
}

} // namespace

float CarAssembly::rideHeight(const CarDesign& d) {
    // Adds up the way from the origin to the ground: down to the mount, down to the resting wheel
    // centre, then one wheel radius. With 0.35 m of travel and a 0.34 m wheel that is 0.2 + 0.289
    // + 0.34 = 0.829 m.
    return -kMountHeight + restDrop(d) + d.style.wheelRadius;
}

std::unique_ptr<Entity> CarAssembly::build(const CarDesign& d, const std::string& tag) {
    const auto& s = d.style;
    const float ground = -rideHeight(d);
    auto root = Entity::create(d.name);
    root->setTag(tag);

    buildBody(*root, d, tag, ground);
    Entity& cameraTarget = root->createChild("CameraTarget");
    cameraTarget.transform().setLocalPosition({0.0f, ground + s.height + 0.1f, 0.0f});

    Entity& audio = root->createChild("All Audio Sources");
    Entity& roof = root->createChild("CheckCarDestroy");
    box(roof, tag, {0.0f, ground + s.height + 0.05f, 0.0f}, {s.width * 0.8f, 0.25f, s.length * 0.4f}, true);
    buildFlipZones(*root, tag);

    auto& rb = root->addComponent<engine::RigidBody>();
    rb.setMass(engine::DefaultCar::kMass);
    // Low and central like the default car's, measured from the ground so tall cars stay planted too.
    rb.setCenterOfMass({0.0f, ground + 0.52f, 0.0f});
    rb.setCanSleep(false);
    // Fast enough to turn a whole flip in the second or so a ramp jump lasts.
    rb.setMaxAngularVelocity(kMaxSpin);
    // Where no shadow map is drawn (the lowest quality tier) the car still sits on a shadow.
    root->addComponent<engine::BlobShadow>().size = {s.width * 1.8f, s.length * 1.5f};

    auto& car = root->addComponent<engine::VehicleController>();
    car.maxSpeed = d.maxSpeedKmh;
    car.engineTorque = d.engineTorque;
    car.boostForce = d.boostForce;
    car.drive = d.drive;
    const auto centers = engine::CarBuilder::wheelPositions(s);
    for (std::size_t i = 0; i < kWheelNames.size(); ++i) {
        Entity& mount = root->createChild(std::string(kWheelNames[i]) + "Wheel");
        mount.transform().setLocalPosition({centers[i].x, kMountHeight, centers[i].z});
        auto& wheel = mount.addComponent<engine::WheelCollider>();
        wheel.radius = s.wheelRadius;
        wheel.suspensionDistance = d.suspensionDistance;
        wheel.suspensionSpring = kSpring;
        wheel.suspensionDamper = 5.0f;
        wheel.grip = d.grip;
        car.wheels[i] = &wheel;
    }
    const auto wheelMesh = engine::CarBuilder::wheel(s);
    // One object for the four models, so a wreck can hide them together.
    Entity& wheels = root->createChild("Wheels");
    for (std::size_t i = 0; i < kWheelNames.size(); ++i) {
        Entity& model = wheels.createChild(std::string(kWheelNames[i]) + "Model");
        model.transform().setLocalPosition({centers[i].x, kMountHeight - restDrop(d), centers[i].z});
        // The controller poses the model; the mesh sits on a child so left rims can face outwards.
        Entity& rim = model.createChild("Rim");
        if (centers[i].x < 0.0f) {
            rim.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
        }
        rim.addComponent<engine::MeshRenderer>(wheelMesh, CarMaterials::wheel());
        car.wheelModels[i] = &model;
    }

    car.idleEngineSound = &loop(audio, "EngineIdle", "EngineIdle");
    car.highEngineSound = &loop(audio, "EngineHigh", "EngineHigh");
    car.highEngineOffSound = &loop(audio, "EngineHighOff", "EngineHighOff");
    car.windSound = &loop(audio, "Wind", "Wind");
    audio.setActive(false);
    roof.setActive(false);

    const float bonnet = ground + s.groundClearance + (s.height - s.groundClearance) * 0.52f;
    Entity& smokeGo = root->createChild("Smoke");
    smokeGo.transform().setLocalPosition({0.0f, bonnet, s.length * 0.3f});
    smokeGo.transform().setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
    smoke(smokeGo);
    smokeGo.setActive(false);
    Entity& fireGo = root->createChild("Fire");
    fireGo.transform().setLocalPosition({0.0f, bonnet, s.length * 0.32f});
    fireGo.transform().setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
    fire(fireGo);
    fireGo.setActive(false);

    Entity& seat = root->createChild("DriverSeat");
    seat.transform().setLocalPosition({-s.width * 0.2f, bonnet - 0.1f, -s.length * 0.08f});
    seatDriver(seat, tag, ground + s.height - (bonnet - 0.1f));
    buildTailPipes(*root, d, ground);

    // Off until a crusher flattens the car: then it is all that is left to collide with.
    auto& crushed =
        box(*root, tag, {0.0f, ground + s.height * 0.5f, 0.0f}, {s.width, s.height, s.length}, false);
    crushed.setEnabled(false);

    root->addComponent<engine::VehicleCamera>().target = &cameraTarget;
    return root;
}

} // namespace game
