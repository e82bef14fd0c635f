#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsListener.h"

#include <memory>

class btDiscreteDynamicsWorld;
class btRigidBody;
class btTypedConstraint;

namespace engine {

class RigidBody;

/// Holds this object's rigid body to `connectedBody` at a point, within angle limits: a cone-twist
/// (a shoulder, a hip, a neck: swing inside a cone about the twist axis, twist about it) or a hinge (an
/// elbow, a knee: one axis between two angles). The joint's frame is taken from the world pose of
/// both bodies when it is first made, so it holds the pose they were built in as its rest. Linked
/// bodies do not collide with each other.
class BodyJoint : public Component, public PhysicsListener {
public:
    enum class Kind { ConeTwist, Hinge };

    Kind kind = Kind::ConeTwist;
    /// The body this one hangs from.
    Ref<RigidBody> connectedBody;
    /// Where the bodies meet, in this object's local space.
    Vector3 anchor;
    /// Twist axis (cone-twist) or hinge axis, in this object's local space.
    Vector3 axis{0.0f, 1.0f, 0.0f};
    /// Cone-twist: the cone's half angles about the two axes across the twist axis, and the twist's half
    /// range, degrees.
    float swingDegrees1 = 30.0f;
    float swingDegrees2 = 30.0f;
    float twistDegrees = 20.0f;
    /// Hinge: the angle range about the axis, degrees, 0 being the built pose.
    float lowDegrees = 0.0f;
    float highDegrees = 90.0f;
    /// Solver passes for this joint each step; 0 keeps the world's.
    int solverIterations = 0;

    BodyJoint();
    ~BodyJoint() override;

    void OnEnable() override;
    void OnDisable() override;

    /// Whether Bullet holds the joint now.
    bool active() const { return constraint_ != nullptr; }
    /// Cone-twist: degrees the twist axis has swung away from its rest; hinge: the hinge angle.
    float angleDegrees() const;
    /// Degrees the joint stands past its limits now; 0 within them.
    float overshootDegrees() const;
    /// Whether the joint stands within its limits, give or take `slackDegrees`.
    bool withinLimits(float slackDegrees) const;

    /// Makes the Bullet constraint once both bodies are in the world, and again when either was rebuilt.
    void beforeStep(float dt) override;
    void afterStep(float) override {}
    void worldDiscarded() override;

private:
    void make(btRigidBody& own, btRigidBody& other);
    void drop();

    std::unique_ptr<btTypedConstraint> constraint_;
    btDiscreteDynamicsWorld* world_ = nullptr;
    btRigidBody* ownBullet_ = nullptr;
    btRigidBody* otherBullet_ = nullptr;
};

} // namespace engine
