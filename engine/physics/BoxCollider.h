#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` (full edge lengths, local units) around the centre.
class BoxCollider : public Collider {
public:
    /// Full edge lengths in the object's local space.
    const Vector3& size() const { return size_; }
    void setSize(const Vector3& s);

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    float volume(const Vector3& scale) const override;

private:
    Vector3 size_ = Vector3::one();
};

} // namespace engine
