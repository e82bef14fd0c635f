#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DrawList;

/// Merges the meshes of static renderers that share a material, layer and shadow flags into one mesh
/// per patch of ground, so a track of hundreds of pieces draws in a handful of calls and still culls
/// patch by patch.
class StaticBatcher {
public:
    /// Side of the square ground patches, in metres.
    static constexpr float kCellSize = 128.0f;

    /// Rebuilds the merged meshes when a static renderer appeared, went or changed since the last call.
    void update();
    /// Adds the merged meshes on layers the view shows.
    void collect(DrawList& out) const;
    /// Merged meshes held.
    std::size_t batchCount() const { return batches_.size(); }

private:
    struct Batch {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        int layer = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        Bounds bounds;
    };
    void rebuild();

    std::vector<Batch> batches_;
    std::uint64_t generation_ = ~std::uint64_t{0};
};

} // namespace engine
