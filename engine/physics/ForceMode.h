#pragma once

namespace engine {

/// How `RigidBody::addForce` and its relatives read their vector.
enum class ForceMode {
    /// Newtons (or newton-metres), spread over the next physics step; mass matters.
    Force,
    /// Metres per second squared, spread over the next step; mass ignored.
    Acceleration,
    /// Newton-seconds, applied at once; mass matters.
    Impulse,
    /// Metres (or radians) per second, applied at once; mass ignored.
    VelocityChange,
};

} // namespace engine
