#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

/// Casts rays through a Bullet world like `btCollisionWorld::rayTest`, but tests boxes exactly: Bullet's
/// iterative ray-versus-convex test drifts and even misses on long boxes such as a road slab, which made
/// wheels bounce. Other shapes, and compound children that are not boxes, go to Bullet as before.
class RayCaster {
public:
    /// Reports every shape the segment from→to passes through to `results`, as rayTest would.
    static void cast(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     btCollisionWorld::RayResultCallback& results);
};

} // namespace engine
