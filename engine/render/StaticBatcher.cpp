/*
 * Bakes static mesh renderers into merged world-space meshes and offers these to a draw list. A
 * change in the renderers' shared generation number makes update() regroup everything from
 * scratch; otherwise the old batches stay. Because poses are baked into the vertices, a moved
 * renderer shows its new place only after the next rebuild. The draw list receives raw pointers to
 * meshes held here, so update() belongs before collect(), not between collecting and drawing.
 */
#include "engine/render/StaticBatcher.h"

#include "engine/core/Entity.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <map>
#include <tuple>

namespace engine {

void StaticBatcher::update() {
    if (generation_ != MeshRenderer::staticGeneration()) {
        generation_ = MeshRenderer::staticGeneration();
        rebuild();
    }
}

void StaticBatcher::rebuild() {
    using Key = std::tuple<std::uint64_t, int, bool, bool, int, int>;
    std::map<Key, std::vector<MeshRenderer*>> groups;
    for (Drawable* d : Drawable::all()) {
        if (!d->isActiveAndEnabled() || !d->drawnByBatcher()) {
            continue;
        }
        // The cast is unchecked: it relies on drawnByBatcher() being true for mesh renderers only.
        auto* r = static_cast<MeshRenderer*>(d);
        if (!r->mesh() || !r->sharedMaterial() || r->mesh()->triangleCount() == 0) {
            continue;
        }
        const Vector3 c = r->worldBounds().center;
        // Everything a single draw call must agree on, plus the patch. A renderer goes whole into
        // the patch of its centre, even if it reaches over the edge. floor keeps patches equal
        // across zero: x = -10 gives -1, where a plain cast would give 0 and join two patches.
        const Key key{r->sharedMaterial()->id(),
                      r->entity().layer(),
                      r->castShadows,
                      r->receiveShadows,
                      static_cast<int>(std::floor(c.x / kCellSize)),
                      static_cast<int>(std::floor(c.z / kCellSize))};
        groups[key].push_back(r);
    }

    batches_.clear();
    for (const auto& [key, renderers] : groups) {
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<Color> colors;
        std::vector<std::uint32_t> indices;
        // Sized up front: merged meshes are large, and growing by doubling would leave much unused.
        std::size_t vertexTotal = 0;
        std::size_t indexTotal = 0;
        // Without colours anywhere the merged mesh needs none either: it draws white all the same.
        bool coloured = false;
        for (const MeshRenderer* r : renderers) {
            vertexTotal += r->mesh()->vertexCount();
            indexTotal += r->mesh()->triangles().size();
            coloured = coloured || !r->mesh()->colors().empty();
        }
        positions.reserve(vertexTotal);
        normals.reserve(vertexTotal);
        uv.reserve(vertexTotal);
        colors.reserve(coloured ? vertexTotal : 0);
        indices.reserve(indexTotal);
        for (const MeshRenderer* r : renderers) {
            const Mesh& m = *r->mesh();
            const Matrix4x4 model = r->transform().localToWorldMatrix();
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale; the model matrix alone would tilt them.
            const Matrix4x4 normalMatrix = model.inverse().transpose();
            // Taken before this mesh's vertices are added: after a first mesh of 24 vertices, the
            // second's index 0 becomes 24.
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (std::size_t i = 0; i < m.vertexCount(); ++i) {
                positions.push_back(model.multiplyPoint3x4(m.vertices()[i]));
                normals.push_back(m.normals().empty()
                                      ? Vector3::up()
                                      : normalMatrix.multiplyVector(m.normals()[i]).normalized());
                uv.push_back(m.uv().empty() ? Vector2::zero() : m.uv()[i]);
                if (coloured) {
                    // Uncoloured meshes in a coloured group are filled with white, so that colours
                    // stay in step with positions.
                    colors.push_back(m.colors().empty() ? Color::white() : m.colors()[i]);
                }
            }
            for (const std::uint32_t i : m.triangles()) {
                indices.push_back(base + i);
            }
        }
        Batch b;
        b.mesh = std::make_shared<Mesh>();
        b.mesh->setVertices(std::move(positions));
        b.mesh->setNormals(std::move(normals));
        b.mesh->setUv(std::move(uv));
        b.mesh->setColors(std::move(colors));
        b.mesh->setTriangles(std::move(indices));
        b.mesh->keepOnlyUntilUploaded();
        // The material id is part of the key, so any renderer of the group would give the same
        // material.
        b.material = renderers.front()->sharedMaterial();
        b.layer = std::get<1>(key);
        b.castShadows = std::get<2>(key);
        b.receiveShadows = std::get<3>(key);
        b.bounds = b.mesh->bounds();
        batches_.push_back(std::move(b));
    }
}

void StaticBatcher::collect(DrawList& out) const {
    for (const Batch& b : batches_) {
        // Each layer is one bit of the mask: layer 3 tests the value 8.
        if ((out.view().cullingMask & (1u << b.layer)) != 0) {
            out.add(
                {b.mesh.get(), b.material.get(), Matrix4x4::identity(), b.castShadows, b.receiveShadows, 0},
                b.bounds);
        }
    }
}

} // namespace engine
