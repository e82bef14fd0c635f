/*
 * Sizes a capsule for a world scale and builds the matching Bullet shape. makeShape and volume
 * share scaledRadius and scaledCylinder, so the mass weighting agrees with the shape that
 * collides.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(Direction d) {
    direction_ = d;
    shapeChanged();
}

// The cross-section must stay round, so the larger scale across the axis wins: radius 0.5 along Y
// at scale (2, 1, 3) becomes 1.5.
float CapsuleCollider::scaledRadius(const Vector3& scale) const {
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (direction_) {
    case Direction::X:
        return std::fabs(radius_) * std::max(s.y, s.z);
    case Direction::Y:
        return std::fabs(radius_) * std::max(s.x, s.z);
    case Direction::Z:
        break;
    }
    return std::fabs(radius_) * std::max(s.x, s.y);
}

float CapsuleCollider::scaledCylinder(const Vector3& scale) const {
    const int axis = static_cast<int>(direction_);
    const float length = std::fabs(height_ * scale[axis]);
    // Bullet takes the length without the round ends: height 2 and radius 0.5 leave 1. A height
    // below the diameter gives 0, a sphere.
    return std::max(length - 2.0f * scaledRadius(scale), 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vector3& scale) const {
    const float r = scaledRadius(scale);
    const float cylinder = scaledCylinder(scale);
    switch (direction_) {
    case Direction::X:
        return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case Direction::Y:
        return std::make_unique<btCapsuleShape>(r, cylinder);
    case Direction::Z:
        break;
    }
    return std::make_unique<btCapsuleShapeZ>(r, cylinder);
}

float CapsuleCollider::volume(const Vector3& scale) const {
    const float r = scaledRadius(scale);
    // Cylinder plus the two ends as one sphere, with pi r squared factored out.
    return math::kPi * r * r * (scaledCylinder(scale) + 4.0f / 3.0f * r);
}

} // namespace engine
