/*
 * Builds a self-contained snapshot of a view. fromMatrices() derives the frustum, axes and eye
 * position from the two matrices, and fromCamera() adds the camera's mask, viewport, lens and
 * clear settings, which otherwise keep their defaults.
 */
#include "engine/render/RenderView.h"

#include "engine/core/Transform.h"

namespace engine {

RenderView RenderView::fromMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    RenderView v;
    v.view = view;
    v.projection = projection;
    // The view matrix is applied first, then the projection, so the product must stand in this
    // order.
    v.viewProjection = projection * view;
    v.frustum = Frustum(v.viewProjection);
    // The view matrix's rows are the camera's axes in world space.
    v.right = Vector3{view(0, 0), view(0, 1), view(0, 2)};
    v.up = Vector3{view(1, 0), view(1, 1), view(1, 2)};
    v.forward = Vector3{view(2, 0), view(2, 1), view(2, 2)};
    // The eye is the origin of view space, so the inverse view matrix takes zero to its world
    // position.
    v.position = view.inverse().multiplyPoint3x4(Vector3::zero());
    return v;
}

RenderView RenderView::fromCamera(const Camera& camera) {
    RenderView v = fromMatrices(camera.worldToCameraMatrix(), camera.projectionMatrix());
    v.cullingMask = camera.cullingMask;
    v.viewport = camera.pixelRect();
    v.nearClip = camera.nearClipPlane;
    v.farClip = camera.farClipPlane;
    v.fieldOfView = camera.fieldOfView;
    v.orthographic = camera.orthographic;
    v.clearFlags = camera.clearFlags;
    v.background = camera.backgroundColor;
    return v;
}

} // namespace engine
