/*
 * Builds a Bullet sphere and computes its volume, both from one scaled radius so that they agree.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

float SphereCollider::scaledRadius(const Vector3& scale) const {
    // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

float SphereCollider::volume(const Vector3& scale) const {
    const float r = scaledRadius(scale);
    return 4.0f / 3.0f * math::kPi * r * r * r;
}

} // namespace engine
