/*
 * Stages a crash once, on the first fixed step at or after crashAt, and leaves its figures in
 * public fields for a rig to read.
 */
#include "game/scenes/rigs/RagdollCrash.h"

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/vehicle/IK_Snap_new.h"

namespace game {

void RagdollCrash::FixedUpdate() {
    const double now = engine::Engine::current().time().time();
    // A negative crashedAt means no crash yet, so setting it also blocks a second one.
    if (crashedAt >= 0.0 || now < crashAt) {
        return;
    }
    crashedAt = now;
    auto* body = entity().getComponent<engine::RigidBody>();
    // The car has the crash speed while CrashedIk runs and is stopped and frozen only afterwards;
    // in the other order the driver would leave a standing car.
    if (body) {
        body->setVelocity(transform().forward() * crashSpeed);
    }
    speedAtCrash = crashSpeed;
    auto drivers = entity().getComponentsInChildren<IK_Snap_new>();
    if (!drivers.empty()) {
        drivers.front()->CrashedIk();
        ragdoll = drivers.front()->deadCharac;
    }
    if (auto* car = entity().getComponent<engine::VehicleController>()) {
        car->setThrottle(0.0f);
    }
    if (body) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
        body->setIsKinematic(true);
    }
}

} // namespace game
