/*
 * Moves the transform to the follow target, turns it to the look-at target, then writes the pose,
 * shake and lens to state_. The aim comes second because it is measured from the new position.
 * Shake stays out of the transform, so damping does not react to it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/Entity.h"

#include <cmath>

namespace engine {

namespace {
// Share of the remaining gap closed in `dt`, such that 99% of it closes in `seconds`.
float closing(float seconds, float dt) {
    // With seconds = 1 and dt = 0.5 this is 1 - 0.1 = 0.9; two such steps leave 1%, the same as
    // one full step.
    return seconds <= 0.0f ? 1.0f : 1.0f - std::pow(0.01f, dt / seconds);
}
} // namespace

void VirtualCamera::setTargets(Entity* follow, Entity* lookAt) {
    follow_ = follow;
    lookAt_ = lookAt;
}

void VirtualCamera::updateState(float deltaTime) {
    Transform& t = transform();
    if (const Entity* target = follow_.get()) {
        const Transform& ft = target->transform();
        const Quaternion frame = binding_ == Binding::TargetLocal ? ft.rotation() : Quaternion::identity();
        const Vector3 wanted = ft.position() + frame * followOffset_;
        if (snap_) {
            t.setPosition(wanted);
        } else {
            // Damp in the binding's axes, so a chase camera can lag sideways less than it lags behind.
            Vector3 gap = Quaternion::inverse(frame) * (wanted - t.position());
            gap = Vector3::scale(gap, {closing(damping_.x, deltaTime), closing(damping_.y, deltaTime),
                                       closing(damping_.z, deltaTime)});
            t.setPosition(t.position() + frame * gap);
        }
    }
    if (const Entity* target = lookAt_.get()) {
        const Vector3 dir = target->transform().position() + aimOffset_ - t.position();
        // A target almost at the camera gives no usable direction, so the rotation is kept.
        if (dir.sqrMagnitude() > math::kEpsilon * math::kEpsilon) {
            const Quaternion wanted = Quaternion::lookRotation(dir);
            t.setRotation(snap_ ? wanted
                                : Quaternion::slerp(t.rotation(), wanted, closing(aimDamping_, deltaTime)));
        }
    }
    // Cleared even without targets, so one set after this update is approached with damping.
    snap_ = false;

    noise_.advance(deltaTime);
    const Quaternion rotation = t.rotation();
    state_.position = t.position() + rotation * noise_.positionOffset();
    state_.rotation = rotation * Quaternion::euler(noise_.rotationOffset());
    state_.fieldOfView = fieldOfView_;
}

void VirtualCamera::OnEnable() {
    VirtualCameraBase::OnEnable();
    snap_ = true;
}

} // namespace engine
