#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Rect.h"

namespace engine {

/// Everything a frame needs from one camera (or from the sun, for the shadow map), fixed for the
/// frame so drawing does not go back to the scene.
struct RenderView {
    /// World to view space, view to clip space, and both at once.
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    Matrix4x4 viewProjection = Matrix4x4::identity();
    /// The view volume, for culling.
    Frustum frustum{Matrix4x4::identity()};
    /// The eye and its axes in world space.
    Vector3 position;
    Vector3 forward = Vector3::forward();
    Vector3 right = Vector3::right();
    Vector3 up = Vector3::up();
    /// Layers shown.
    unsigned int cullingMask = 0xffffffffu;
    /// Pixels of the screen drawn into.
    Rect viewport;
    /// The camera's lens.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float fieldOfView = 60.0f;
    bool orthographic = false;
    /// What the view is cleared to.
    Camera::ClearFlags clearFlags = Camera::ClearFlags::Skybox;
    Color background;

    /// The view of a camera at its current pose.
    static RenderView fromCamera(const Camera& camera);
    /// A view placed by a view matrix and a projection (shadow maps, tests).
    static RenderView fromMatrices(const Matrix4x4& view, const Matrix4x4& projection);
};

} // namespace engine
