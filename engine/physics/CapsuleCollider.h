#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around the centre: a cylinder with hemispherical ends along one local axis.
class CapsuleCollider : public Collider {
public:
    /// The local axis the capsule runs along.
    enum class Direction { X, Y, Z };

    /// Radius of the ends and of the cylinder, local units.
    float radius() const { return radius_; }
    void setRadius(float r);
    /// Full length including both ends, local units; never shorter than the diameter.
    float height() const { return height_; }
    void setHeight(float h);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    float volume(const Vector3& scale) const override;

private:
    // Radius and cylinder length at a scale.
    float scaledRadius(const Vector3& scale) const;
    float scaledCylinder(const Vector3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

} // namespace engine
