/*
 * Fits an orthographic light view round the near part of a camera's view. The slice's corners give
 * a sphere, the sphere gives a fixed-size box, and the box centre is rounded to shadow-map texels
 * before the matrices are built.
 */
#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderView ShadowProjection::fit(const RenderView& camera, Vector3 lightDirection, float distance,
                                 int mapSize) {
    const float nearZ = camera.nearClip;
    // Keeps the slice at least one unit deep: near 0.3, distance 80 and far 500 give 80.
    const float farZ = std::max(nearZ + 1.0f, std::min(distance, camera.farClip));

    // A sphere round the slice's eight corners: its size does not change as the camera turns.
    Vector3 corners[8];
    const float tanHalf = std::tan(0.5f * camera.fieldOfView * math::kDeg2Rad);
    const float aspect =
        camera.viewport.height > 0.0f ? camera.viewport.width / camera.viewport.height : 1.0f;
    Vector3 center;
    // The bits of i choose the corner: 5 is right, bottom, far.
    for (int i = 0; i < 8; ++i) {
        const float z = (i & 4) ? farZ : nearZ;
        const float h = camera.orthographic ? 0.5f * farZ : z * tanHalf;
        const float x = ((i & 1) ? 1.0f : -1.0f) * h * aspect;
        const float y = ((i & 2) ? 1.0f : -1.0f) * h;
        corners[i] = camera.position + camera.right * x + camera.up * y + camera.forward * z;
        center += corners[i];
    }
    center /= 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) {
        radius = std::max(radius, Vector3::distance(c, center));
    }
    // Rounding up absorbs float noise in the radius, which would otherwise change the texel size
    // from frame to frame.
    radius = std::ceil(radius);

    // Snap the centre to whole texels in the light's own plane.
    const Vector3 dir = lightDirection.normalized();
    // The up vector must not run parallel to the light, so a nearly vertical light uses forward.
    const Quaternion facing =
        Quaternion::lookRotation(dir, std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up());
    const Quaternion toLight = Quaternion::inverse(facing);
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    Vector3 local = toLight * center;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Vector3 snapped = facing * local;

    const Matrix4x4 view = Matrix4x4::rotate(toLight) * Matrix4x4::translate(-snapped);
    // The view's origin is the sphere's centre, so the near plane is negative, behind it towards
    // the sun.
    const Matrix4x4 projection =
        Matrix4x4::orthographic(-radius, radius, -radius, radius, -radius - kCasterReach, radius);
    RenderView v = RenderView::fromMatrices(view, projection);
    v.orthographic = true;
    v.nearClip = -radius - kCasterReach;
    v.farClip = radius;
    v.viewport = {0.0f, 0.0f, static_cast<float>(mapSize), static_cast<float>(mapSize)};
    return v;
}

} // namespace engine
