/*
 * Gathers the frame's UI meshes into shared vertex and index arrays, cut into batches per canvas.
 * Call clear, then beginLayer for a canvas, then add for its meshes in drawing order. A mesh is
 * split into runs by texture, and addRun either extends the last batch or opens a new one.
 */
#include "engine/ui/UiDrawList.h"

namespace engine {

void UiDrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    layers_.clear();
}

void UiDrawList::beginLayer(const Canvas& canvas) {
    layers_.push_back({&canvas, batches_.size(), 0});
}

void UiDrawList::add(const UiMesh& mesh, bool clipped, const Rect& clip) {
    if (mesh.empty() || layers_.empty()) {
        return;
    }
    // Mesh indices count from the mesh's own first vertex; with 8 vertices already stored, index 2
    // becomes 10.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices().begin(), mesh.vertices().end());
    const auto& sections = mesh.sections();
    const auto& idx = mesh.indices();
    if (sections.empty()) {
        addRun(nullptr, clipped, clip, base, idx.data(), idx.size());
        return;
    }
    // Indices ahead of the first section have no texture and are drawn plain white.
    if (sections.front().firstIndex > 0) {
        addRun(nullptr, clipped, clip, base, idx.data(), sections.front().firstIndex);
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t end = i + 1 < sections.size() ? sections[i + 1].firstIndex : idx.size();
        addRun(sections[i].texture, clipped, clip, base, idx.data() + sections[i].firstIndex,
               end - sections[i].firstIndex);
    }
}

void UiDrawList::addRun(const Texture* texture, bool clipped, const Rect& clip, std::uint32_t base,
                        const std::uint32_t* first, std::size_t count) {
    if (count == 0) {
        return;
    }
    UiDrawLayer& layer = layers_.back();
    // Merging looks no further back than the last batch, which keeps the drawing order. The
    // batchCount test stops a new layer from extending the previous canvas's batch.
    const bool merge = layer.batchCount > 0 && batches_.back().texture == texture &&
                       batches_.back().clipped == clipped && (!clipped || batches_.back().clip == clip);
    if (!merge) {
        batches_.push_back({texture, clipped, clip, static_cast<std::uint32_t>(indices_.size()), 0});
        ++layer.batchCount;
    }
    for (std::size_t i = 0; i < count; ++i) {
        indices_.push_back(base + first[i]);
    }
    batches_.back().indexCount += static_cast<std::uint32_t>(count);
}

} // namespace engine
