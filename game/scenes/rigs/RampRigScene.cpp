/*
 * Dresses the physics track and the default car in visible meshes, so that the ramp run can be
 * watched. The track and the car are built first with their colliders; the dressing then finds
 * those objects and adds renderers, without changing what the car drives on. Dust and the chase
 * camera are attached last, as both need the finished car.
 */
#include "game/scenes/rigs/RampRigScene.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CarBuilder.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/Daylight.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RigEffects.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/rigs/RigDust.h"
#include "game/scenes/rigs/RigTrack.h"

namespace game {

using namespace engine;

namespace {

// The car starts this far above its ride height and settles onto its wheels.
constexpr float kDropHeight = 0.1f;
// Under this mask the car turns about the world x axis alone, which is what FlipRig's pitch
// measurement also counts on.
constexpr int kRigConstraints = 98;

std::shared_ptr<Material> textured(std::shared_ptr<Texture> texture, float tiling) {
    auto m = std::make_shared<Material>();
    m->setMainTexture(std::move(texture));
    m->setTextureScale({tiling, tiling});
    return m;
}

// Searches top-level objects only and returns the first match, or null. The scene keeps ownership
// of the result.
Entity* root(Scene& scene, const std::string& name) {
    for (const auto& r : scene.roots()) {
        if (r->name() == name) {
            return r.get();
        }
    }
    return nullptr;
}

// The track's boxes get the look of road, its ramp a striped wedge, the catch floor grass.
void dressTrack(Scene& scene, const RigTrack& track) {
    const auto road = textured(ProceduralTextures::asphalt(), 0.5f);
    // The names must match those the track gives its objects; a slab that isn't found just stays
    // undrawn.
    for (const char* name : {"RunUp", "Landing"}) {
        if (Entity* slab = root(scene, name)) {
            const auto* box = slab->getComponent<BoxCollider>();
            // Taking centre and size from the collider keeps the drawn slab equal to the one the
            // wheels touch.
            slab->addComponent<MeshRenderer>(MeshBuilder().box(box->center(), box->size()).build(), road,
                                             true);
        }
    }
    if (Entity* ramp = root(scene, "Ramp")) {
        const float h = track.lipHeight();
        // The wedge carries its z position in its vertices, so it lines up as long as the Ramp
        // object itself stands at the origin. Half the lip height as centre puts its foot at y =
        // 0.
        const float z = RigTrack::kRampStart + track.rampLength * 0.5f;
        ramp->addComponent<MeshRenderer>(
            MeshBuilder().wedge({0.0f, h * 0.5f, z}, {12.0f, h, track.rampLength}).build(),
            textured(ProceduralTextures::hazardStripes(), 0.5f), true);
    }
    Entity& ground = scene.createObject("Ground");
    ground.transform().setPosition({0.0f, RigTrack::kFloor, 200.0f});
    ground.addComponent<MeshRenderer>(MeshBuilder().plane({}, {8000.0f, 8000.0f}).build(),
                                      textured(ProceduralTextures::grass(), 0.5f), true);
}

// The car builder's body and wheels on the default car's collider and wheel models.
void dressCar(Entity& car) {
    CarBuilder::Style style;
    // These sizes shape the body and wheel meshes only; where the wheels sit is decided by the
    // controller's wheel models.
    style.wheelRadius = 0.38f;
    style.wheelBase = 3.2f;
    style.track = 1.6f;
    const auto white = std::make_shared<Material>();
    Entity& body = car.createChild("BodyMesh");
    // The car's origin rides kRideHeight above the ground while the body mesh is modelled from the
    // ground up, so it is lowered by that much.
    body.transform().setLocalPosition({0.0f, -DefaultCar::kRideHeight, 0.0f});
    body.addComponent<MeshRenderer>(CarBuilder::body(style), white);
    const auto wheel = CarBuilder::wheel(style);
    const auto& models = car.getComponent<VehicleController>()->wheelModels;
    for (std::size_t i = 0; i < models.size(); ++i) {
        // An empty slot is skipped without shifting the rest, as the index also tells left from
        // right.
        if (!models[i]) {
            continue;
        }
        // The mesh goes on a child, so it follows the wheel model, and its half turn doesn't
        // disturb the rotation of the model itself.
        Entity& tyre = models[i]->createChild("Tyre");
        // Slots alternate left and right; left rims turn to face outwards.
        if (i % 2 == 0) {
            tyre.transform().setLocalRotation(Quaternion::euler(0.0f, 180.0f, 0.0f));
        }
        tyre.addComponent<MeshRenderer>(wheel, white);
    }
}

// The trail is created on the car and the burst in the scene; RigDust gets pointers to both and to
// the controller it watches.
void addDust(Scene& scene, Entity& car) {
    ParticleSystem& trail = rigfx::dustTrail(car, {0.0f, -0.6f, -2.0f}, 0.7f);
    ParticleSystem& burst = rigfx::sparkBurst(scene);
    auto& dust = car.addComponent<RigDust>();
    dust.car = car.getComponent<VehicleController>();
    dust.trail = &trail;
    dust.burst = &burst;
}

} // namespace

void RampRigScene::build(Scene& scene) {
    const RigTrack track;
    // The track has to exist before it is dressed, because the dressing looks its objects up by
    // name.
    track.build(scene);
    dressTrack(scene, track);
    Daylight::build(scene);

    Entity& car = DefaultCar::build(scene, {0.0f, DefaultCar::kRideHeight + kDropHeight, 0.0f});
    car.getComponent<RigidBody>()->setConstraints(RigidBodyConstraints(kRigConstraints));
    // Full throttle is set once here; nothing in this scene's setup lifts it again.
    car.getComponent<VehicleController>()->setThrottle(1.0f);
    dressCar(car);
    addDust(scene, car);

    Entity& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = 55.0f;
    camera.farClipPlane = 900.0f;
    auto& chase = cam.addComponent<ChaseCamera>();
    chase.target = &car;
    chase.offset = {0.0f, 2.4f, -8.0f};
    // The target and the offset must be set before the snap, which places the camera by them.
    chase.snap();
}

} // namespace game
