#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Circles its object round a target as a finger drags across the screen, and keeps turning a little
/// after a flick, slowing to a stop: the showroom camera of a garage. It runs on real time, so it turns
/// while the game is paused too.
class OrbitCamera : public Component {
public:
    /// What the camera circles and looks at; without one the camera stays put.
    Ref<Entity> target;
    /// Offset from the target's position to the point looked at.
    Vector3 targetOffset;
    /// Distance from the point looked at.
    float distance = 7.0f;
    /// Turn about the vertical axis, degrees (0 looks along +z).
    float yaw = 0.0f;
    /// Height angle above the horizon, degrees, kept within [minPitch, maxPitch].
    float pitch = 15.0f;
    float minPitch = 2.0f;
    float maxPitch = 45.0f;
    /// Degrees turned per pixel dragged.
    float degreesPerPixel = 0.25f;
    /// How fast a flick's spin dies down, per second.
    float damping = 4.0f;

    /// A finger went down on the orbit area: the camera follows it and stops coasting.
    void beginDrag();
    /// The finger moved by `pixels` (right and up positive).
    void drag(Vector2 pixels);
    /// The finger lifted: the camera coasts on at the finger's last speed.
    void endDrag();
    /// True between beginDrag and endDrag.
    bool isDragging() const { return dragging_; }
    /// Degrees per second the camera coasts at, yaw then pitch.
    Vector2 spin() const { return spin_; }

    /// Applies the frame's drag or coasting and places the camera.
    void LateUpdate() override;
    /// Places the camera at once.
    void OnEnable() override;

private:
    void place();

    bool dragging_ = false;
    Vector2 pending_;
    Vector2 spin_;
};

} // namespace engine
