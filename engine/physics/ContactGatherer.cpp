/*
 * Reads Bullet's results after a step and feeds them to a ContactTracker as touching collider
 * pairs. Solid contacts come from the dispatcher's manifolds with point, normal and impulse; pairs
 * involving a trigger are tested here separately and carry no sample. Both paths map a Bullet
 * object and child index back to a collider, and both only record, since the tracker sends its
 * events later from dispatch.
 */
#include "engine/physics/ContactGatherer.h"

#include "engine/physics/BulletLink.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Collects the distinct collider pairs that overlap in one pair test.
struct OverlapProbe : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap, so 0.01 is dropped while 0 and -0.02 count as overlap.
        if (cp.getDistance() > 0.0f) {
            return 0.0f;
        }
        Collider* a = BulletLink::collider(w0->getCollisionObject(), index0);
        Collider* b = BulletLink::collider(w1->getCollisionObject(), index1);
        // One pair test can yield several points for the same two colliders, and a compound can
        // contribute several colliders, so each ordered pair is kept once.
        if (a && b && std::find(found.begin(), found.end(), std::make_pair(a, b)) == found.end()) {
            found.emplace_back(a, b);
        }
        return 0.0f;
    }
    std::vector<std::pair<Collider*, Collider*>> found;
};

} // namespace

void ContactGatherer::solidContacts(btCollisionDispatcher& dispatcher, ContactTracker& tracker) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            Collider* a = BulletLink::collider(m->getBody0(), pt.m_index0);
            Collider* b = BulletLink::collider(m->getBody1(), pt.m_index1);
            if (!a || !b) {
                continue;
            }
            ContactTracker::Sample s;
            s.point = fromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from body B towards body A, which is the direction the
            // tracker expects for a and b in that order.
            s.normal = fromBullet(pt.m_normalWorldOnB);
            s.separation = pt.getDistance();
            s.impulse = pt.getAppliedImpulse();
            tracker.add(*a, *b, false, &s);
        }
    }
}

void ContactGatherer::triggerOverlaps(btCollisionWorld& world, ContactTracker& tracker) {
    // The broadphase still holds boxes from before the bodies moved, so the boxes must be
    // refreshed before the pairs are recomputed from them.
    world.updateAabbs();
    world.computeOverlappingPairs();
    btOverlappingPairCache* cache = world.getPairCache();
    const int count = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < count; ++i) {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        // Two responding objects are a solid pair, already covered by their manifold; a pair goes
        // on to the exact test if at least one side has no contact response.
        if (a->hasContactResponse() && b->hasContactResponse()) {
            continue;
        }
        OverlapProbe probe;
        world.contactPairTest(a, b, probe);
        for (const auto& [x, y] : probe.found) {
            tracker.add(*x, *y, true, nullptr);
        }
    }
}

} // namespace engine
