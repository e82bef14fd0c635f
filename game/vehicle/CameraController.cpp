#include "game/vehicle/CameraController.h"

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/vehicle/InputManager.h"

#include <algorithm>

namespace game {

void CameraController::Start() {
    engine::Ref<CameraController> self(this);
    listening_ = InputManager::MouseMoved().addListener([self](float x, float y) {
        if (CameraController* c = self.get()) {
            c->Rotate(x, y);
        }
    });
}

void CameraController::OnDestroy() {
    if (listening_ != 0) {
        InputManager::MouseMoved().removeListener(listening_);
        listening_ = 0;
    }
}

bool CameraController::viewShown() const {
    const auto& children = entity().children();
    if (children.empty()) {
        return true;
    }
    for (const auto& child : children) {
        if (child->activeSelf()) {
            return true;
        }
    }
    return false;
}

void CameraController::Rotate(float x, float y) {
    // A pivot whose camera is switched off (another screen films the scene) is not dragged round.
    if (!viewShown()) {
        return;
    }
    _xRotation += x;
    _yYRotation += y;
}

void CameraController::Update() {
    _xRotation = engine::math::lerp(_xRotation, 0.0f, _lerpRate);
    _yYRotation = engine::math::lerp(_yYRotation, 0.0f, _lerpRate);
    engine::Vector3 e = transform().localEulerAngles();
    // Euler angles come back in [0, 360): a small tilt below zero reads as nearly 360.
    const float tilt = e.z > 180.0f ? e.z - 360.0f : e.z;
    e.y += _xRotation;
    e.z = std::clamp(tilt - _yYRotation, 0.0f, kMaxTilt);
    transform().setLocalEulerAngles(e);
}

} // namespace game
