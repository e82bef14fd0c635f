#include "engine/physics/MeshCollider.h"

#include "engine/core/Entity.h"
#include "engine/physics/BulletMath.h"
#include "engine/util/Log.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {

// Bullet's mesh shape only points at its triangles, and btTriangleMesh must not be copied once filled, so
// the store is filled in place before the shape that reads it is built.
struct TriangleStore {
    explicit TriangleStore(const std::vector<btVector3>& corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
        }
    }
    btTriangleMesh triangles;
};

// The edge table lets contacts on a seam between two triangles take the surface's normal instead of the
// edge's: a box sliding over a curved road otherwise meets every seam as a little wall.
class OwningMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit OwningMeshShape(const std::vector<btVector3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {
        btGenerateInternalEdgeInfo(this, &edges_);
    }

private:
    btTriangleInfoMap edges_;
};

} // namespace

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vector3& scale) const {
    if (indices_.empty() || indices_.size() % 3 != 0) {
        Log::error("MeshCollider on '" + entity().name() +
                   "' has no whole triangles; it collides with nothing");
        return nullptr;
    }
    std::vector<btVector3> corners;
    corners.reserve(indices_.size());
    for (const std::uint32_t index : indices_) {
        if (index >= vertices_.size()) {
            Log::error("MeshCollider on '" + entity().name() +
                       "' indexes past its vertices; it collides with nothing");
            return nullptr;
        }
        corners.push_back(toBullet(Vector3::scale(vertices_[index], scale)));
    }
    return std::make_unique<OwningMeshShape>(corners);
}

float MeshCollider::volume(const Vector3&) const {
    // A mesh is a surface that no moving body carries, so it adds no weight to a centre of mass.
    return 0.0f;
}

} // namespace engine
