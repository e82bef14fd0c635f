/*
 * Derives the camera's place from the target's position and flattened heading, at once in snap or
 * eased in LateUpdate; both return early without a target, which desiredPosition relies on, and
 * both turn only after moving.
 */
#include "engine/render/ChaseCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace engine {

Vector3 ChaseCamera::desiredPosition() const {
    const Transform& t = target->transform();
    // Follow the heading only: a car pitching over a ramp should not swing the camera into the ground.
    Vector3 ahead = Vector3::projectOnPlane(t.forward(), Vector3::up()).normalized();
    // A target pointing straight up or down has no heading left after the projection, so world
    // forward stands in.
    if (ahead == Vector3::zero()) {
        ahead = Vector3::forward();
    }
    const Vector3 right = Vector3::cross(Vector3::up(), ahead);
    return t.position() + right * offset.x + Vector3::up() * offset.y + ahead * offset.z;
}

void ChaseCamera::snap() {
    if (!target) {
        return;
    }
    transform().setPosition(desiredPosition());
    transform().lookAt(target->transform().position() + lookOffset);
    // Speed left over from earlier damping would carry the camera off the spot it just jumped to.
    velocity_ = Vector3::zero();
}

void ChaseCamera::LateUpdate() {
    if (!target) {
        return;
    }
    const float dt = Engine::current().time().deltaTime();
    transform().setPosition(Vector3::smoothDamp(transform().position(), desiredPosition(), velocity_,
                                                positionDamping, math::kInfinity, dt));
    transform().lookAt(target->transform().position() + lookOffset);
}

} // namespace engine
