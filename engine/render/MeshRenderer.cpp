/*
 * Supplies one draw of a mesh to a draw list and keeps a count, shared by all renderers, that
 * tells static batches when they are out of date. Changes to the mesh, material or enabled state
 * go through staticChanged(), which counts them for static renderers only.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
std::uint64_t gStaticGeneration = 0;
}

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, bool isStatic)
    : mesh_(std::move(mesh)), material_(std::move(material)), static_(isStatic) {}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    staticChanged();
}

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
    staticChanged();
}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        material_ = material_ ? material_->clone() : std::make_shared<Material>();
        ownMaterial_ = true;
        staticChanged();
    }
    return *material_;
}

void MeshRenderer::setStatic(bool on) {
    // Switching off must count as well as switching on. staticChanged() would miss it, since
    // static_ is already false by then.
    if (on != static_) {
        static_ = on;
        ++gStaticGeneration;
    }
}

Bounds MeshRenderer::worldBounds() const {
    return mesh_ ? mesh_->bounds().transformed(transform().localToWorldMatrix()) : Bounds{};
}

void MeshRenderer::collect(DrawList& out) {
    // Without a mesh, a material or triangles, nothing is added to the list.
    if (!mesh_ || !material_ || mesh_->triangleCount() == 0) {
        return;
    }
    const Matrix4x4 model = transform().localToWorldMatrix();
    // The list entry holds raw pointers, so this renderer keeps ownership.
    out.add({mesh_.get(), material_.get(), model, castShadows, receiveShadows, sortingOrder},
            mesh_->bounds().transformed(model));
}

void MeshRenderer::OnEnable() {
    staticChanged();
}

void MeshRenderer::OnDisable() {
    staticChanged();
}

std::uint64_t MeshRenderer::staticGeneration() {
    return gStaticGeneration;
}

void MeshRenderer::staticChanged() {
    if (static_) {
        ++gStaticGeneration;
    }
}

} // namespace engine
