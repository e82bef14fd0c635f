#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

/// Bullet's sequential impulse solver, fed each step's contacts in one fixed order. Bullet hands them
/// over in the order its pools and island sort happen to leave them, which shifts whenever any body
/// anywhere gains or loses a contact; solved one after another, a body's contacts then give slightly
/// different answers, so one car's run would depend on what another car does far away. Joints keep
/// Bullet's order: only a thrown-out driver has them, after the run is decided.
class OrderedSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;
};

} // namespace engine
