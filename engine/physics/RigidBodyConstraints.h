#pragma once

namespace engine {

/// Axes a rigid body may not move along or turn about, in world axes. The bit values are the ones saved
/// scenes use, so a mask such as 98 (x position, y and z rotation) reads the same everywhere.
enum class RigidBodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

/// Union of two masks.
constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
/// Common part of two masks.
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
    return static_cast<RigidBodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
/// True when every axis of `axes` is frozen in `mask`.
constexpr bool hasAll(RigidBodyConstraints mask, RigidBodyConstraints axes) {
    return (mask & axes) == axes;
}

} // namespace engine
