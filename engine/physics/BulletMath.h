#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btTransform.h>

namespace engine {

// Bullet does not care about handedness: components copy across unchanged in both directions.

/// Engine vector as a Bullet vector.
inline btVector3 toBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
/// Bullet vector as an engine vector.
inline Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
/// Engine rotation as a Bullet rotation.
inline btQuaternion toBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
/// Bullet rotation as an engine rotation.
inline Quaternion fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
/// A pose as a Bullet transform.
inline btTransform toBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

} // namespace engine
