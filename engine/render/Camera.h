#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

#include <vector>

namespace engine {

/// A view into the scene, drawn by the renderer in order of depth. It looks along its object's forward
/// axis. Screen points are pixels from the bottom-left corner of the screen with z the distance in
/// front of the camera; viewport points are the same over the camera's own rectangle as 0..1. All of
/// the maths here is plain code, so it works headless with the screen size of engine::Device.
class Camera : public Component {
public:
    /// What the camera fills its rectangle with before drawing.
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    /// Cameras list themselves for main() and allCameras() while they exist.
    Camera();
    ~Camera() override;

    /// Vertical field of view in degrees (perspective only).
    float fieldOfView = 60.0f;
    /// Nearest and furthest distance drawn.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw from lowest to highest depth, later ones over earlier ones.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    /// Fill colour for SolidColor, and for Skybox when no sky material is set.
    Color backgroundColor = Color::fromRgba8(49, 77, 121);
    /// Bit per layer: only objects on these layers are drawn.
    unsigned int cullingMask = 0xffffffffu;
    /// Part of the screen drawn into, as fractions 0..1 from the bottom-left.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    bool orthographic = false;
    /// Half the view height in world units (orthographic only).
    float orthographicSize = 5.0f;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera in the loaded scenes, in drawing order (depth, then age).
    static std::vector<Camera*> allCameras();

    /// The camera's rectangle in screen pixels.
    Rect pixelRect() const;
    /// Width over height of the rectangle.
    float aspect() const;
    /// View space to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;
    /// World space to view space (x right, y up, z forward from the camera; scale ignored).
    Matrix4x4 worldToCameraMatrix() const;

    /// World point to viewport point (z the distance in front of the camera) and back.
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    /// World point to screen point (z the distance in front of the camera).
    Vector3 worldToScreenPoint(Vector3 world) const;
    /// The world point at screen (x, y) and distance z in front of the camera.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    /// Between screen pixels and the camera's 0..1 rectangle; z passes through.
    Vector3 screenToViewportPoint(Vector3 screen) const;
    Vector3 viewportToScreenPoint(Vector3 viewport) const;
    /// The ray from the near plane through a viewport or screen point, away from the camera.
    Ray viewportPointToRay(Vector2 viewport) const;
    Ray screenPointToRay(Vector2 screen) const;

private:
    Vector2 halfExtentAt(float depth) const;
};

} // namespace engine
