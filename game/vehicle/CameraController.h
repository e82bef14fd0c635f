#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

/// Drag-to-look: each drag adds to a turn (about y) and a tilt (about z) that carry on after the
/// finger stops and die away by `_lerpRate` every frame. The tilt stays within 0 to 45 degrees. On a
/// pivot, drags count only while one of its children (the camera) is switched on.
class CameraController : public engine::Component {
public:
    /// The highest tilt, degrees.
    static constexpr float kMaxTilt = 45.0f;

    /// Share of the look offsets lost each frame, 0 to 1.
    float _lerpRate = 0.1f;
    float _xRotation = 0.0f;
    float _yYRotation = 0.0f;

    /// Listens to `InputManager::MouseMoved`.
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    /// Adds a drag to the offsets.
    void Rotate(float x, float y);

private:
    /// Whether something under the object shows (always, for an object with no children).
    bool viewShown() const;
    engine::UiEvent<float, float>::ListenerId listening_ = 0;
};

} // namespace game
