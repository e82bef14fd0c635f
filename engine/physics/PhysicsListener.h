#pragma once

namespace engine {

/// Something that works inside the physics step, such as a vehicle. The world calls it around every
/// step; it must not touch the object tree from these calls.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    /// Right before the step, with every body and collider up to date in Bullet.
    virtual void beforeStep(float dt) = 0;
    /// Right after the step, once the bodies' poses have been written back.
    virtual void afterStep(float dt) = 0;
    /// The Bullet world is about to be replaced (a new scene): drop everything added to it.
    virtual void worldDiscarded() = 0;
};

} // namespace engine
