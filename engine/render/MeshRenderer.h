#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>

namespace engine {

/// Draws a shared mesh with a shared material at its object's pose. A static renderer (track pieces,
/// scenery) must not move once shown: the renderer merges static meshes that share a material into
/// few large draws.
class MeshRenderer final : public Drawable {
public:
    /// An empty renderer, or one drawing `mesh` with `material`, static or not.
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, bool isStatic = false);

    /// The shared mesh drawn.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh);
    /// The material as shared with other renderers.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material: the shared one is copied on first use, so changing it (a colour's
    /// alpha, say) changes this renderer alone.
    Material& material();
    /// Whether the static batcher draws it (set it before the renderer is first shown).
    bool isStatic() const { return static_; }
    void setStatic(bool on);

    /// The mesh's box in world space.
    Bounds worldBounds() const;

    /// One draw of the mesh at the object's pose.
    void collect(DrawList& out) override;
    bool drawnByBatcher() const override { return static_; }
    /// Showing or hiding a static renderer rebuilds the batches.
    void OnEnable() override;
    void OnDisable() override;

    /// Changes whenever a static renderer appears, goes or changes, so batches know to rebuild.
    static std::uint64_t staticGeneration();

private:
    void staticChanged();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool static_ = false;
    bool ownMaterial_ = false;
};

} // namespace engine
