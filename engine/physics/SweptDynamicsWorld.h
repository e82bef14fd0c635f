#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

/// Bullet's dynamics world with continuous collision for compound bodies. Bullet sweeps only convex
/// shapes, but every engine body is a compound (it carries its colliders as children), so this world
/// sweeps each fast body's inner sphere itself and stops the body's motion where the sphere would hit.
class SweptDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    /// Moves `body` to `predicted`, or to where its swept sphere first meets something on the way.
    void sweepAndMove(btRigidBody& body, btTransform predicted, btScalar timeStep);
};

} // namespace engine
