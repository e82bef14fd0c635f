#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBodyConstraints.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;

/// Puts its object under physics: gravity, forces and contacts move it, and the object's pose follows
/// after every physics step. A kinematic body instead follows its transform (also when a parent moves
/// it) and pushes dynamic bodies out of its way. Colliders on the object and on children without a
/// rigid body of their own make up its shape.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// Kilograms, above 0.
    float mass() const { return mass_; }
    void setMass(float kg);
    /// Linear drag: each physics step scales the velocity by 1 / (1 + drag × step).
    float drag() const { return drag_; }
    void setDrag(float d);
    /// The same for the angular velocity.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    /// Whether world gravity pulls this body.
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    /// Kinematic bodies follow their transform instead of forces.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    /// Frozen axes, in world axes. Freezing zeroes the velocity along the frozen axes.
    RigidBodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidBodyConstraints c);
    /// Bodies that may sleep stop being simulated after resting a while; cars must not.
    bool canSleep() const { return canSleep_; }
    void setCanSleep(bool on);
    /// Fastest spin allowed, radians per second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radiansPerSecond);

    /// Centre of mass in the object's local space: the volume-weighted centre of its solid colliders
    /// unless set explicitly.
    Vector3 centerOfMass() const;
    void setCenterOfMass(const Vector3& local);
    /// Goes back to the centre computed from the colliders.
    void resetCenterOfMass();
    /// The centre of mass in world space.
    Vector3 worldCenterOfMass() const;

    /// World velocity of the centre of mass, metres per second.
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    /// World angular velocity, radians per second.
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& w);

    /// Pose of the object as physics sees it.
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the body to this pose in the next step; a kinematic body sweeps there and pushes what is
    /// in its way, a dynamic one is placed there.
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& q);

    /// Force through the centre of mass, in world axes (or the body's own axes for the relative forms).
    void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Torque in world axes (or the body's own axes). VelocityChange adds to the angular velocity
    /// directly, ignoring the inertia.
    void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// True while the body rests asleep.
    bool isSleeping() const;
    /// Wakes a sleeping body.
    void wakeUp();

    /// Engine internal: the Bullet body once the world has built it, else null.
    btRigidBody* bulletBody() const { return body_.get(); }
    /// Engine internal: the centre of mass relative to the object's origin, in its rotated frame (world
    /// units), as last built.
    const Vector3& builtCenterOffset() const { return comOffset_; }
    /// Engine internal: grows every time the Bullet body is rebuilt or re-added.
    std::uint64_t buildCount() const { return buildCount_; }

    /// Joins the physics world.
    void OnEnable() override;
    /// Leaves it, dropping its velocity; its colliders turn static or join a body further up.
    void OnDisable() override;

protected:
    void onLayerChanged() override;

private:
    friend class BodyBuilder;
    friend class BulletLink;
    friend class ContactTracker;
    friend class PhysicsWorld;

    /// Applies what the game asked for since the last step: forces, impulses, drag, moves.
    void applyPending(float dt);
    /// Takes the step's result: limits, then writes the pose to the transform.
    void afterStep();
    void markDirty();
    /// Sets Bullet's linear and angular factors from the constraint mask.
    void applyConstraintFactors();
    Vector3 freeLinear(const Vector3& v) const;
    Vector3 freeAngular(const Vector3& w) const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool canSleep_ = true;
    RigidBodyConstraints constraints_ = RigidBodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    std::optional<Vector3> explicitCenter_;

    // Requests kept until the next step, so they also work before the Bullet body exists.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 force_;
    Vector3 acceleration_;
    Vector3 impulse_;
    Vector3 velocityChange_;
    Vector3 torque_;
    Vector3 angularAcceleration_;
    Vector3 angularImpulse_;
    Vector3 angularVelocityChange_;
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;

    // World-side state, owned by PhysicsWorld while the body is registered.
    std::uint64_t serial_ = 0;
    bool registered_ = false;
    bool dirty_ = true;
    bool inWorld_ = false;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> solids_;
    std::vector<Collider*> triggers_;
    Vector3 autoCenter_;
    Vector3 comOffset_;
    Vector3 scale_ = Vector3::one();
    Vector3 preStepVelocity_;
    std::uint64_t stamp_ = 0;
    std::uint64_t buildCount_ = 0;
};

} // namespace engine
