/*
 * Orbits the object round a target. drag only adds to pending_, and LateUpdate spends it once a
 * frame, or lets the last spin decay once the finger is up, before place derives the pose from the
 * angles.
 */
#include "engine/camera/OrbitCamera.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

void OrbitCamera::beginDrag() {
    dragging_ = true;
    spin_ = {};
    pending_ = {};
}

void OrbitCamera::drag(Vector2 pixels) {
    // Dragging right swings the camera left round the target, so the car seems to turn with the finger.
    pending_ += Vector2{pixels.x, -pixels.y} * degreesPerPixel;
}

void OrbitCamera::endDrag() {
    dragging_ = false;
}

void OrbitCamera::OnEnable() {
    place();
}

void OrbitCamera::LateUpdate() {
    const float dt = Engine::current().time().unscaledDeltaTime();
    Vector2 turn;
    if (dragging_) {
        turn = pending_;
        // A finger held still makes the spin zero, so lifting it then does not coast.
        if (dt > 0.0f) {
            spin_ = pending_ / dt;
        }
        pending_ = {};
    } else {
        // Exponential decay does not depend on frame rate: damping 4 leaves about 37% after 0.25
        // s.
        spin_ = spin_ * std::exp(-damping * dt);
        turn = spin_ * dt;
    }
    yaw = std::fmod(yaw + turn.x, 360.0f);
    const float wanted = pitch + turn.y;
    pitch = math::clamp(wanted, minPitch, maxPitch);
    if (pitch != wanted) {
        spin_.y = 0.0f;
    }
    place();
}

void OrbitCamera::place() {
    Entity* aim = target.get();
    if (!aim) {
        return;
    }
    const Vector3 focus = aim->transform().position() + targetOffset;
    const Quaternion rotation = Quaternion::euler(pitch, yaw, 0.0f);
    transform().setPositionAndRotation(focus - rotation * Vector3::forward() * distance, rotation);
}

} // namespace engine
