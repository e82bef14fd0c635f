#include "engine/physics/OrderedSolver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Broadphase ids count up as objects enter the world, so they name an object the same way whatever
// else is there.
int idOf(const btCollisionObject* object) {
    const btBroadphaseProxy* proxy = object ? object->getBroadphaseHandle() : nullptr;
    return proxy ? proxy->m_uniqueId : -1;
}

// A manifold is one pair of objects, or one compound child of each: the lower id first, then the
// children the contacts belong to.
std::array<int, 4> keyOf(const btPersistentManifold* m) {
    int a = idOf(m->getBody0());
    int b = idOf(m->getBody1());
    int childA = 0;
    int childB = 0;
    if (m->getNumContacts() > 0) {
        const btManifoldPoint& p = m->getContactPoint(0);
        childA = m->getBody0()->getCollisionShape()->isCompound() ? p.m_index0 : 0;
        childB = m->getBody1()->getCollisionShape()->isCompound() ? p.m_index1 : 0;
    }
    if (b < a) {
        std::swap(a, b);
        std::swap(childA, childB);
    }
    return {a, b, childA, childB};
}

} // namespace

btScalar OrderedSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    std::stable_sort(
        manifolds, manifolds + numManifolds,
        [](const btPersistentManifold* x, const btPersistentManifold* y) { return keyOf(x) < keyOf(y); });
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                           constraints, numConstraints, info, debugDrawer,
                                                           dispatcher);
}

} // namespace engine
