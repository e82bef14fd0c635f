#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicMaterial;
class RigidBody;

/// Base of the shapes that take part in physics. A collider on an object with a rigid body, or below one,
/// joins that body's compound shape; otherwise it is static. A trigger only reports overlaps. The shape,
/// centre, trigger flag, enabled flag and layer may all change at run time.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Offset of the shape from the object's origin, in the object's local space.
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);
    /// Triggers report enter, stay and exit but never push anything.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on);
    /// Friction and bounciness; null means the default material. A shared material may change later.
    const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
    void setMaterial(std::shared_ptr<PhysicMaterial> m);
    /// The material in effect: the own one, or the default.
    const PhysicMaterial& effectiveMaterial() const;
    /// The enabled rigid body on this object or the nearest parent, or null for a static collider.
    RigidBody* attachedRigidBody() const;

    /// Joins the physics world.
    void OnEnable() override;
    /// Leaves it; the colliders it touched get their exits at once.
    void OnDisable() override;

protected:
    /// The Bullet shape sized for `scale` (the object's world scale), centred on the shape's own origin.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const = 0;
    /// Volume at `scale`, for weighing the centre of mass.
    virtual float volume(const Vector3& scale) const = 0;
    /// False for shapes a moving body cannot carry (triangle meshes).
    virtual bool movable() const { return true; }
    /// Subclasses call this when their size changes.
    void shapeChanged();
    void onLayerChanged() override;

private:
    friend class BodyBuilder;
    friend class BulletLink;
    friend class ContactTracker;
    friend class PhysicsWorld;

    Vector3 center_;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> material_;

    // World-side state, owned by PhysicsWorld while the collider is registered.
    std::uint64_t serial_ = 0;
    bool registered_ = false;
    bool dirty_ = true;
    RigidBody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    int childIndex_ = -1;
    Vector3 shapeScale_;
    Vector3 relativePosition_;
    Quaternion relativeRotation_;
    std::uint64_t stamp_ = 0;
};

} // namespace engine
