/*
 * Crashes a car and judges how its ragdoll comes to rest. The scene built here holds the road and
 * a car with a RagdollCrash on it; run steps an engine until that component has thrown the driver,
 * then samples the ragdoll after each frame. The helpers read the ragdoll's colliders, bodies and
 * joints afresh for every sample and keep no state, so the running extremes and the calm timer
 * live in run.
 */
#include "game/scenes/rigs/RagdollRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Daylight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/cars/CarAssembly.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/rigs/RagdollCrash.h"

#include <algorithm>
#include <memory>
#include <string>

namespace game {

using namespace engine;

namespace {

constexpr double kFrameSeconds = 0.02;

void road(Scene& scene) {
    Entity& ground = scene.createObject("Road");
    // The slab is 1 m thick and centred at y = -0.5, which puts its top at y = 0. The reported
    // heights are measured from there, so moving the road would falsify them.
    ground.transform().setPosition({0.0f, -0.5f, 200.0f});
    const Vector3 size{60.0f, 1.0f, 600.0f};
    ground.addComponent<BoxCollider>().setSize(size);
    auto asphalt = std::make_shared<Material>();
    asphalt->setMainTexture(ProceduralTextures::asphalt());
    asphalt->setTextureScale({0.5f, 0.5f});
    ground.addComponent<MeshRenderer>(MeshBuilder().box({}, size).build(), asphalt, true);
}

// The lowest centre of any limb of the ragdoll above the road's top (y = 0).
float lowestCentre(const Entity& ragdoll) {
    // The large start value loses to any real height, and is what comes back if the ragdoll has no
    // collider.
    float lowest = 1e9f;
    for (const Collider* box : ragdoll.getComponentsInChildren<Collider>()) {
        // The centre is in the collider's local space and must be taken to world space before
        // heights compare.
        lowest = std::min(lowest, box->transform().transformPoint(box->center()).y);
    }
    return lowest;
}

// One body that moves or spins too fast is enough to say no. Spin is checked too, since a limb can
// turn in place with hardly any speed.
bool resting(const Entity& ragdoll) {
    for (const RigidBody* b : ragdoll.getComponentsInChildren<RigidBody>()) {
        if (b->velocity().magnitude() > RagdollRig::kRestSpeed ||
            b->angularVelocity().magnitude() > RagdollRig::kRestSpin) {
            return false;
        }
    }
    return true;
}

bool jointsWithin(const Entity& ragdoll) {
    for (const BodyJoint* j : ragdoll.getComponentsInChildren<BodyJoint>()) {
        // Inactive joints are passed over, so they can't fail the check.
        if (j->active() && !j->withinLimits(RagdollRig::kLimitSlack)) {
            return false;
        }
    }
    return true;
}

// Keeps the furthest any joint has been past a limit, and which joint it was.
void noteOvershoot(const Entity& ragdoll, float& worst, std::string& joint) {
    for (const BodyJoint* j : ragdoll.getComponentsInChildren<BodyJoint>()) {
        // Only a strictly larger overshoot replaces the record. As run starts it at 0, the joint's
        // name stays empty when no limit was passed.
        if (j->overshootDegrees() > worst) {
            worst = j->overshootDegrees();
            joint = j->entity().name();
        }
    }
}

} // namespace

void RagdollRig::build(Scene& scene) {
    road(scene);
    const CarDesign& design = CarDesigns::get(0);
    auto tree = CarAssembly::build(design, "Player");
    // Starts 0.1 m above ride height, so that the car drops onto its wheels and doesn't begin
    // inside the road.
    tree->transform().setPosition({0.0f, CarAssembly::rideHeight(design) + 0.1f, 0.0f});
    // The tree is handed over here, so the throttle and the crash component go on the instance
    // that is returned.
    Entity* car = instantiate(std::move(tree));
    car->getComponent<VehicleController>()->setThrottle(1.0f);
    auto& crash = car->addComponent<RagdollCrash>();
    crash.crashAt = static_cast<float>(kCrashAt);
    crash.crashSpeed = kCrashSpeed;
}

void RagdollRig::buildToWatch(Scene& scene) {
    build(scene);
    Daylight::build(scene);
    Entity& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = 60.0f;
    // From the roadside, square on to the wreck and where the driver lands.
    cam.transform().setPosition({11.0f, 3.0f, 23.0f});
    cam.transform().lookAt({0.0f, 0.5f, 23.0f});
}

nlohmann::json RagdollRig::run() {
    auto eng = std::make_unique<Engine>();
    eng->scenes().registerScene(0, "Rig", build);
    eng->scenes().loadNow(0);
    RagdollCrash* crash = findObjectOfType<RagdollCrash>();
    // The extra second is a way out: if no crash is recorded, the loop ends at about 2.5 s and
    // doesn't spin forever.
    while (crash->crashedAt < 0.0 && eng->time().time() < kCrashAt + 1.0) {
        eng->frame(kFrameSeconds);
    }
    const float speedAtCrash = crash->speedAtCrash;
    // Null if no driver was thrown. The tumble loop is then skipped, and the report says not
    // settled, with zero heights and no bodies.
    const Entity* ragdoll = crash->ragdoll.get();
    const double thrownAt = crash->crashedAt;
    double calmSince = -1.0;
    float tumbleLowest = 1e9f;
    float overshoot = 0.0f;
    std::string worstJoint;
    bool settled = false;
    while (ragdoll && eng->time().time() - thrownAt < kMaxSeconds && !settled) {
        eng->frame(kFrameSeconds);
        tumbleLowest = std::min(tumbleLowest, lowestCentre(*ragdoll));
        noteOvershoot(*ragdoll, overshoot, worstJoint);
        if (!resting(*ragdoll)) {
            // Any movement clears the calm time, so the full second of rest must be unbroken.
            calmSince = -1.0;
        } else if (calmSince < 0.0) {
            calmSince = eng->time().time();
        }
        settled = calmSince >= 0.0 && eng->time().time() - calmSince >= kRestFor;
    }
    // settle_seconds ends where the calm began, not where it was confirmed: thrown at 1.5 s, calm
    // from 4.0 s and settled at 5.0 s gives 2.5. Without settling it is the whole time watched.
    return {{"settled", settled},
            {"lowest_centre_in_tumble_m", ragdoll ? tumbleLowest : 0.0f},
            {"settle_seconds", settled ? calmSince - thrownAt : eng->time().time() - thrownAt},
            {"lowest_above_road_m", ragdoll ? lowestCentre(*ragdoll) : 0.0f},
            {"joints_within_limits_at_rest", ragdoll && jointsWithin(*ragdoll)},
            {"worst_limit_overshoot_degrees", overshoot},
            {"worst_limit_joint", worstJoint},
            {"bodies", ragdoll ? ragdoll->getComponentsInChildren<RigidBody>().size() : 0u},
            {"speed_at_crash_ms", speedAtCrash},
            {"seconds", eng->time().time()},
            {"physics_steps", eng->physicsSteps()}};
}

} // namespace game
