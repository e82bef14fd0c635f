/*
 * Advances a position along a path and poses its object there. Update and the path and position
 * setters end in place, which converts the stored position to a path distance, so position_ itself
 * stays in the chosen units.
 */
#include "engine/camera/DollyCart.h"

#include "engine/camera/CameraPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

void DollyCart::setPath(CameraPath* path) {
    path_ = path;
    place();
}

void DollyCart::setPosition(float position) {
    position_ = position;
    place();
}

void DollyCart::Update() {
    const CameraPath* path = path_.get();
    if (!path) {
        return;
    }
    position_ += speed_ * Engine::current().time().deltaTime();
    // Keep the stored position inside the path, so a parked cart does not carry a far overshoot.
    const float total = units_ == Units::Normalized ? 1.0f : path->length();
    if (total > 0.0f) {
        position_ = path->looped() ? math::repeat(position_, total) : math::clamp(position_, 0.0f, total);
    }
    place();
}

// Needs a path when normalized: 0.25 on a path 40 long is distance 10.
float DollyCart::toDistance(float position) const {
    return units_ == Units::Normalized ? position * path_->length() : position;
}

void DollyCart::place() {
    if (const CameraPath* path = path_.get()) {
        const float d = toDistance(position_);
        transform().setPositionAndRotation(path->positionAt(d), path->rotationAt(d));
    }
}

} // namespace engine
