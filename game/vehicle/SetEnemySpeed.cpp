/*
 * Sets an Enemy-tagged car's engine torque on entry and starts a routine that puts the stored
 * value back after `resetTime`, whether or not the car has left by then.
 */
#include "game/vehicle/SetEnemySpeed.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Wait.h"
#include "engine/vehicle/VehicleController.h"

namespace game {

namespace {
// Colliders sharing a rigid body resolve to one entity, which serves as the key for counting.
const engine::Entity& carOf(const engine::Collider& c) {
    const engine::RigidBody* body = c.attachedRigidBody();
    return body ? body->entity() : c.entity();
}
} // namespace

void SetEnemySpeed::OnTriggerEnter(engine::Collider& other) {
    if (!other.entity().compareTag("Enemy")) {
        return;
    }
    const engine::Entity& car = carOf(other);
    // The first collider sees 0 and goes on; a second sees 1 and stops here.
    if (inside_[&car]++ > 0) {
        return;
    }
    auto* controller = car.getComponent<engine::VehicleController>();
    if (!controller) {
        return;
    }
    // A second entry before the first reset stores the changed torque, so the car keeps it.
    oldSpeed = controller->engineTorque;
    controller->engineTorque = newSpeed;
    startRoutine(restore(controller));
}

void SetEnemySpeed::OnTriggerExit(engine::Collider& other) {
    const auto it = inside_.find(&carOf(other));
    // The entry goes when the last collider leaves, so the car can trigger the zone again.
    if (it != inside_.end() && --it->second <= 0) {
        inside_.erase(it);
    }
}

engine::Routine SetEnemySpeed::restore(engine::Ref<engine::VehicleController> car) {
    co_await engine::WaitForSeconds(resetTime);
    // The car may have been destroyed during the wait.
    if (engine::VehicleController* c = car.get()) {
        c->engineTorque = oldSpeed;
    }
}

} // namespace game
