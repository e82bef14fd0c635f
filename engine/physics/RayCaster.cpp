/*
 * Walks Bullet's broadphase along a segment and tests each object the callback wants. `testShape`
 * opens compounds child by child, computes boxes with `rayBox` and leaves other shapes to Bullet.
 * All hits end in the caller's result callback, whose closest fraction is shared state: each
 * accepted hit may lower it and so cut short the tests that follow.
 */
#include "engine/physics/RayCaster.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Where along from→to (0..1) the segment enters the box of half extents `h` at pose `t`, and the
// world normal of the face it enters by. False when it misses or starts inside.
bool rayBox(const btTransform& t, const btVector3& h, const btVector3& from, const btVector3& to,
            btScalar& fraction, btVector3& normal) {
    // In the box's own frame its faces lie on the axes, and fractions along the segment are the
    // same as in the world.
    const btTransform inv = t.inverse();
    const btVector3 a = inv * from;
    const btVector3 d = inv * to - a;
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    int axis = -1;
    btScalar side = 0.0f;
    // Each axis narrows the span of the segment inside the box. With half extent 1 and a ray from
    // x = -3 to 3, x is inside from 1/3 to 2/3, so the ray enters at 1/3 through the -x face.
    for (int k = 0; k < 3; ++k) {
        // Parallel to this pair of faces: dividing would blow up, and the ray can hit only if it
        // already lies between them.
        if (std::fabs(d[k]) < SIMD_EPSILON) {
            if (a[k] < -h[k] || a[k] > h[k]) {
                return false;
            }
            continue;
        }
        btScalar near = (-h[k] - a[k]) / d[k];
        btScalar far = (h[k] - a[k]) / d[k];
        btScalar s = -1.0f;
        // A ray running towards the negative end meets the positive face first, so the normal's
        // sign flips too.
        if (near > far) {
            std::swap(near, far);
            s = 1.0f;
        }
        if (near > enter) {
            enter = near;
            axis = k;
            side = s;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // No face was entered after fraction 0, so the segment starts inside the box or right on its
    // surface.
    if (axis < 0) {
        return false;
    }
    fraction = enter;
    normal = t.getBasis().getColumn(axis) * side;
    return true;
}

// Tags results from one compound child with its index, the way Bullet does for compounds.
struct ChildResults : btCollisionWorld::RayResultCallback {
    ChildResults(btCollisionWorld::RayResultCallback& outer, int child) : outer_(outer), child_(child) {
        // Bullet's own tests read these two from the callback they are given, so the wrapper has
        // to start with the outer values.
        m_closestHitFraction = outer.m_closestHitFraction;
        m_flags = outer.m_flags;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Lives on the stack, so the outer callback may read it only during the call below.
        btCollisionWorld::LocalShapeInfo info{-1, child_};
        if (!r.m_localShapeInfo) {
            r.m_localShapeInfo = &info;
        }
        const btScalar f = outer_.addSingleResult(r, normalInWorldSpace);
        // Copied back so that the next test on this child is cut off at the hit just accepted.
        m_closestHitFraction = outer_.m_closestHitFraction;
        return f;
    }

private:
    btCollisionWorld::RayResultCallback& outer_;
    int child_;
};

void testShape(const btTransform& from, const btTransform& to, btCollisionObject* object,
               const btCollisionShape* shape, const btTransform& pose, int child,
               btCollisionWorld::RayResultCallback& results) {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto* box = static_cast<const btBoxShape*>(shape);
        btScalar fraction = 0.0f;
        btVector3 normal;
        // `rayBox` knows nothing of earlier hits, so the limit is applied here; a hit at exactly
        // the same fraction still passes.
        if (rayBox(pose, box->getHalfExtentsWithMargin(), from.getOrigin(), to.getOrigin(), fraction,
                   normal) &&
            fraction <= results.m_closestHitFraction) {
            btCollisionWorld::LocalShapeInfo info{-1, child};
            // A box that is the whole object passes no shape info, which tells the receiver that
            // there is no child index.
            btCollisionWorld::LocalRayResult r(object, child >= 0 ? &info : nullptr, normal, fraction);
            results.addSingleResult(r, true);
        }
        return;
    }
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        // Poses multiply on the way down, and a nested compound reports the index within its
        // innermost parent.
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            testShape(from, to, object, compound->getChildShape(i), pose * compound->getChildTransform(i), i,
                      results);
        }
        return;
    }
    if (child >= 0) {
        ChildResults tagged(results, child);
        btCollisionWorld::rayTestSingle(from, to, object, shape, pose, tagged);
    } else {
        btCollisionWorld::rayTestSingle(from, to, object, shape, pose, results);
    }
}

struct BroadphaseRay : btBroadphaseRayCallback {
    BroadphaseRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& results)
        : from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to), results_(results) {
        const btVector3 dir = (to - from).normalized();
        for (int k = 0; k < 3; ++k) {
            m_rayDirectionInverse[k] = dir[k] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0.0f;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0.
        if (results_.m_closestHitFraction == 0.0f) {
            return false;
        }
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (results_.needsCollision(object->getBroadphaseHandle())) {
            testShape(from_, to_, object, object->getCollisionShape(), object->getWorldTransform(), -1,
                      results_);
        }
        return true;
    }

private:
    btTransform from_;
    btTransform to_;
    btCollisionWorld::RayResultCallback& results_;
};

} // namespace

void RayCaster::cast(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                     btCollisionWorld::RayResultCallback& results) {
    BroadphaseRay ray(from, to, results);
    world.getBroadphase()->rayTest(from, to, ray);
}

} // namespace engine
