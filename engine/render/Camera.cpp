/*
 * Finds the active cameras and converts points between world, viewport and screen space. Cameras
 * register themselves in a shared instance list, which main and allCameras filter on each call.
 * The conversions meet in viewport space: halfExtentAt gives the half size of the view at a
 * distance, and pixelRect ties the viewport to the current screen size. Nothing is cached, so
 * changes to the fields, the transform or the screen show in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <cmath>

namespace engine {

Camera::Camera() {
    InstanceList<Camera>::add(this);
}

Camera::~Camera() {
    InstanceList<Camera>::remove(this);
}

Camera* Camera::main() {
    for (Camera* c : InstanceList<Camera>::all()) {
        if (c->isActiveAndEnabled() && c->compareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : InstanceList<Camera>::all()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    // The stable sort keeps cameras of equal depth in list order, so their drawing order does not
    // flicker between frames.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Rect Camera::pixelRect() const {
    const Device& d = Device::current();
    const float w = static_cast<float>(d.screenWidth());
    const float h = static_cast<float>(d.screenHeight());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rectangle without height, as before the screen size is known, counts as square to avoid
    // dividing by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return Matrix4x4::orthographic(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The translation applies first, moving the camera to the origin before its rotation is
    // undone.
    return Matrix4x4::rotate(Quaternion::inverse(transform().rotation())) *
           Matrix4x4::translate(-transform().position());
}

// In perspective the view widens with distance: at 60 degrees and z 10, the half height is 10 *
// tan(30°), about 5.77. In orthographic mode z has no effect.
Vector2 Camera::halfExtentAt(float z) const {
    const float h = orthographic ? orthographicSize : z * std::tan(0.5f * fieldOfView * math::kDeg2Rad);
    return {h * aspect(), h};
}

// Behind a perspective camera z is negative and x and y come out mirrored, so test z before using
// them. At z 0 the extent is zero and there is no finite result.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 local = Quaternion::inverse(transform().rotation()) * (world - transform().position());
    const Vector2 half = halfExtentAt(local.z);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 v) const {
    const Vector2 half = halfExtentAt(v.z);
    // Maps 0..1 to -1..1 before scaling, the inverse of worldToViewportPoint: 0.75 becomes half of
    // the half extent.
    const Vector3 local{(2.0f * v.x - 1.0f) * half.x, (2.0f * v.y - 1.0f) * half.y, v.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Vector3 Camera::screenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {(s.x - r.x) / r.width, (s.y - r.y) / r.height, s.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::viewportPointToRay(Vector2 v) const {
    const Vector3 origin = viewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) {
        return {origin, transform().forward()};
    }
    // The near plane must lie at a distance above zero, or the origin would equal the camera's
    // position and leave no direction.
    return {origin, (origin - transform().position()).normalized()};
}

Ray Camera::screenPointToRay(Vector2 s) const {
    const Vector3 v = screenToViewportPoint({s.x, s.y, 0.0f});
    return viewportPointToRay({v.x, v.y});
}

} // namespace engine
