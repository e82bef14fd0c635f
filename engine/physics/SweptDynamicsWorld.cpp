#include "engine/physics/SweptDynamicsWorld.h"

namespace engine {

namespace {

// The first thing the sphere would run into: never itself, triggers or filtered-out layers. Unlike
// Bullet's own sweep it also looks at things the body already touches: a box landing on a thin plate
// touches it with one edge first, and that contact alone cannot stop a fast body from passing through.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(btCollisionObject& me, const btVector3& from, const btVector3& to,
                  btOverlappingPairCache& pairs, btScalar allowedPenetration)
        : ClosestConvexResultCallback(from, to), me_(me), pairs_(pairs),
          allowedPenetration_(allowedPenetration) {
        m_collisionFilterGroup = me.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = me.getBroadphaseHandle()->m_collisionFilterMask;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &me_ && other->hasContactResponse() &&
               ClosestConvexResultCallback::needsCollision(proxy) &&
               pairs_.needsBroadphaseCollision(proxy, me_.getBroadphaseHandle());
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving away from the surface, or only grazing it: no time of impact.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration_) {
            return 1.0f;
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    btCollisionObject& me_;
    btOverlappingPairCache& pairs_;
    btScalar allowedPenetration_;
};

} // namespace

void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    btTransform predicted;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1.0f);
        if (!body.isActive() || body.isStaticOrKinematicObject()) {
            continue;
        }
        body.predictIntegratedTransform(timeStep, predicted);
        sweepAndMove(body, predicted, timeStep);
    }
}

void SweptDynamicsWorld::sweepAndMove(btRigidBody& body, btTransform predicted, btScalar timeStep) {
    const btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    const btScalar threshold2 = body.getCcdSquareMotionThreshold();
    if (getDispatchInfo().m_useContinuous && threshold2 > 0.0f && motion2 > threshold2) {
        btSphereShape sphere(body.getCcdSweptSphereRadius());
        SweepCallback sweep(body, body.getWorldTransform().getOrigin(), predicted.getOrigin(),
                            *getBroadphase()->getOverlappingPairCache(),
                            getDispatchInfo().m_allowedCcdPenetration);
        btTransform to = predicted;
        to.setBasis(body.getWorldTransform().getBasis());
        convexSweepTest(&sphere, body.getWorldTransform(), to, sweep);
        if (sweep.hasHit() && sweep.m_closestHitFraction < 1.0f) {
            body.setHitFraction(sweep.m_closestHitFraction);
            body.predictIntegratedTransform(timeStep * sweep.m_closestHitFraction, predicted);
            body.setHitFraction(0.0f);
            // The impact ends the motion into the surface; left alone, the speed would keep the body pinned
            // there for many steps while a single edge contact slowly bleeds it off.
            const btVector3 normal = sweep.m_hitNormalWorld.normalized();
            const btVector3 v = body.getLinearVelocity();
            const btScalar into = v.dot(normal);
            if (into < 0.0f) {
                body.setLinearVelocity(v - normal * into * body.getLinearFactor());
            }
        }
    }
    body.proceedToTransform(predicted);
}

} // namespace engine
