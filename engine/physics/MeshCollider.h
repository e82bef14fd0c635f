#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A static triangle mesh: road pieces, ramps, terrain. A moving rigid body cannot carry one; on such a
/// body it logs once and takes no part.
class MeshCollider : public Collider {
public:
    /// Sets the mesh: vertices in the object's local space and three indices per triangle.
    void setMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vector3& scale) const override;
    float volume(const Vector3& scale) const override;
    bool movable() const override { return false; }

private:
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
