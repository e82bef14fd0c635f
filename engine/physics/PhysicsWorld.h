#pragma once

#include "engine/core/EngineModule.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerHits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btDiscreteDynamicsWorld;

namespace engine {

class BodyBuilder;
class BulletWorld;
class Collider;
class PhysicsListener;
class RigidBody;

/// The physics of the running engine: one Bullet world per scene, stepped once per fixed step with one
/// substep, deterministic for the same inputs. Components register themselves; Bullet objects are built
/// and brought up to date lazily, right before a step or a query. Contact and trigger events are sent
/// after each step, never from inside Bullet.
class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The running engine's physics; added to the engine on first use.
    static PhysicsWorld& current();

    /// World gravity, metres per second squared.
    const Vector3& gravity() const { return gravity_; }
    void setGravity(const Vector3& g);
    /// Which layers collide.
    const LayerMatrix& layers() const { return layers_; }
    /// Stops (or restores) collisions between layers a and b; applies before the next step.
    void setIgnoreLayers(int a, int b, bool ignore);

    /// Closest hit along a ray within `maxDistance`, on colliders whose layer is in `layerMask`.
    std::optional<RaycastHit> raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      std::uint32_t layerMask, TriggerHits triggers);
    /// Every hit along a ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       std::uint32_t layerMask, TriggerHits triggers);

    /// Engine internal: brings Bullet up to date with the scene (new, changed and moved objects).
    void prepare();
    /// Engine internal: the Bullet world, valid after `prepare` until the next scene change.
    btDiscreteDynamicsWorld& bulletWorld();
    /// Engine internal: adds or removes a step listener (vehicles).
    void addListener(PhysicsListener& l);
    void removeListener(PhysicsListener& l);

    /// One physics step: bring Bullet up to date, step it once, write poses back, send the events.
    void fixedStep(float dt) override;
    /// The next step starts a fresh Bullet world for the new scene.
    void sceneUnloading(Scene& scene) override;

private:
    friend class Collider;
    friend class RigidBody;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);
    void bodyChanged(RigidBody& b);

    BodyBuilder builder();
    void replaceWorld();
    void resolveAttachment(Collider& c);
    void checkColliderPose(Collider& c);
    void checkBodyScale(RigidBody& b);
    void checkBodyPose(RigidBody& b);
    void markDirty(Collider& c);

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    LayerMatrix layers_;
    std::uint64_t builtLayersRevision_ = 0;
    std::unique_ptr<BulletWorld> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<PhysicsListener*> listeners_;
    ContactTracker contacts_;
    std::uint64_t nextSerial_ = 1;
    bool attachmentsDirty_ = false;
    // Some collider waits to be built, so the build pass has something to find.
    bool collidersDirty_ = false;
    ColliderIndex index_;
    std::vector<Collider*> moved_;
    // The newest transform stamp when poses were last compared.
    std::uint64_t checkedStamp_ = 0;
    // The pass in which static colliders' poses are being compared.
    std::uint64_t posePass_ = 0;
    bool replacePending_ = false;
};

} // namespace engine
