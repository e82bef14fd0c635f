#include "engine/physics/BulletWorld.h"

#include "engine/physics/BulletLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OrderedSolver.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SweptDynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

// Pairs worth tracking: layers that collide, never two parts of one body, and at least one side that
// moves. Solid pairs need a dynamic side; a trigger only needs a rigid body somewhere in the pair.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) {
            return false;
        }
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        const RigidBody* bodyA = BulletLink::body(a);
        if (bodyA && bodyA == BulletLink::body(b)) {
            return false;
        }
        if (!a->hasContactResponse() || !b->hasContactResponse()) {
            return !a->isStaticObject() || !b->isStaticObject();
        }
        return !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
    }
};

// Trigger overlaps are tested after integration instead, so the narrowphase skips them here.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!a->hasContactResponse() || !b->hasContactResponse()) {
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

const PhysicMaterial& materialOf(const btCollisionObjectWrapper* w, int index) {
    const Collider* c = BulletLink::collider(w->getCollisionObject(), index);
    return c ? c->effectiveMaterial() : PhysicMaterial::defaults();
}

// Bullet keeps one material per collision object; compound children each have their own, so the
// coefficients are set per new contact point from the two colliders actually touching.
bool combineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                      const btCollisionObjectWrapper* w1, int part1, int index1) {
    // Seams between a mesh's triangles push along the surface's normal (meshes without an edge table
    // are left alone by Bullet).
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    const PhysicMaterial& m0 = materialOf(w0, index0);
    const PhysicMaterial& m1 = materialOf(w1, index1);
    cp.m_combinedFriction = 0.5f * (m0.solverFriction() + m1.solverFriction());
    cp.m_combinedRestitution = 0.5f * (m0.bounciness() + m1.bounciness());
    return true;
}

// Bullet's default pools hold 4096 contact manifolds and pair algorithms, all laid out when a world is
// made; our scenes keep a few hundred alive at once, and a full pool grows from the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

} // namespace

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()), filter_(std::make_unique<LayerFilter>()),
      solver_(std::make_unique<OrderedSolver>()),
      world_(std::make_unique<SweptDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                  config_.get())) {
    gContactAddedCallback = &combineMaterials;
    dispatcher_->setNearCallback(&nearCallback);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects sleep and are refreshed by hand when they move, so a large track costs nothing
    // per step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

BulletWorld::~BulletWorld() = default;

} // namespace engine
