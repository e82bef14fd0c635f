#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bullet keeps the margin inside the box; it must stay well below the thinnest half extent.
constexpr float kMarginShare = 0.2f;
} // namespace

void BoxCollider::setSize(const Vector3& s) {
    size_ = s;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vector3& scale) const {
    const Vector3 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                       std::fabs(size_.z * scale.z) * 0.5f};
    auto box = std::make_unique<btBoxShape>(toBullet(half));
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), thinnest * kMarginShare));
    return box;
}

float BoxCollider::volume(const Vector3& scale) const {
    return std::fabs(size_.x * scale.x * size_.y * scale.y * size_.z * scale.z);
}

} // namespace engine
