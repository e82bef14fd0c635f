/*
 * Moves the helicopter in physics steps while a delayed call locks the carried body's yaw and a
 * routine turns the visible mesh. Enabling the component pushes the body and schedules the lock;
 * the movement flags are read afresh each physics step. One handle tracks the turn, so a new turn
 * replaces the one in progress.
 */
#include "game/level/HeliCopterMovement.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/routine/Wait.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kSteadyAfter = 0.8f;
constexpr const char* kSteady = "LockYAxisRotation";
} // namespace

// Each time the movement comes on it gives the carried body its push, then holds its yaw once it swings.
void HeliCopterMovement::OnEnable() {
    if (engine::RigidBody* body = AttachedBody.get()) {
        body->addForce(ForceDirection * Force, engine::ForceMode::Impulse);
    }
    // Drops a lock still pending from an earlier enable, which could otherwise freeze the yaw
    // before the full 0.8 s of this one.
    cancelInvoke(kSteady);
    invoke(kSteady, kSteadyAfter, [this] { LockYAxisRotation(); });
}

void HeliCopterMovement::FixedUpdate() {
    engine::Transform& t = transform();
    engine::Vector3 direction;
    if (MoveForward) {
        direction = t.left();
    } else if (MoveDown) {
        direction = engine::Vector3::down();
    } else if (MoveUp) {
        direction = engine::Vector3::up();
    } else {
        return;
    }
    t.translate(direction * (speed * engine::Engine::current().time().fixedDeltaTime()), true);
}

void HeliCopterMovement::ChangeRotation(engine::Quaternion target, float /*duration*/) {
    if (!HeliCopterMesh) {
        return;
    }
    // Two turns at once would both write the mesh's rotation; the new one starts from the angle
    // the old one had reached.
    stopRoutine(turning_);
    turning_ = startRoutine(turn(target));
}

engine::Routine HeliCopterMovement::turn(engine::Quaternion target) {
    const engine::Quaternion from = HeliCopterMesh->transform().localRotation();
    float elapsed = 0.0f;
    while (elapsed < kTurnSeconds) {
        elapsed += engine::Engine::current().time().deltaTime();
        if (engine::Entity* mesh = HeliCopterMesh.get()) {
            // The last frame can overshoot, say 0.32 s of 0.3 s, so the share is capped at 1 and
            // the turn ends on the target.
            mesh->transform().setLocalRotation(
                engine::Quaternion::slerp(from, target, std::min(elapsed / kTurnSeconds, 1.0f)));
        }
        co_await engine::nextFrame();
    }
}

void HeliCopterMovement::LockYAxisRotation() {
    if (engine::RigidBody* body = AttachedBody.get()) {
        // ORed in, so constraints already on the body stay.
        body->setConstraints(body->constraints() | engine::RigidBodyConstraints::FreezeRotationY);
    }
}

void HeliCopterMovement::UnLockYAxisRotation() {
    if (engine::RigidBody* body = AttachedBody.get()) {
        body->setConstraints(engine::RigidBodyConstraints::None);
    }
}

} // namespace game
