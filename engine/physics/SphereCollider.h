#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around the centre; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
public:
    /// Radius in the object's local units.
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    float volume(const Vector3& scale) const override;

private:
    float scaledRadius(const Vector3& scale) const;

    float radius_ = 0.5f;
};

} // namespace engine
