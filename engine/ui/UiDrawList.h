#pragma once

#include "engine/render/Rect.h"
#include "engine/ui/UiMesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Texture;

/// A run of triangles drawn in one call: one texture, one clip rectangle.
struct UiDrawBatch {
    /// Null samples plain white.
    const Texture* texture = nullptr;
    /// Whether to scissor to `clip` (screen pixels from the bottom-left).
    bool clipped = false;
    Rect clip;
    /// The batch's run of the draw list's indices.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The batches of one canvas, which is drawn as a whole (an overlay on top of everything, or a
/// camera-space canvas after its camera's scene).
struct UiDrawLayer {
    /// The canvas drawn.
    const Canvas* canvas = nullptr;
    /// Its run of the draw list's batches.
    std::size_t firstBatch = 0;
    std::size_t batchCount = 0;
};

/// What the UI draws in a frame: screen-space vertices (pixels from the bottom-left), triangles and
/// batches in canvas drawing order. Neighbouring elements that share a texture and a clip merge.
class UiDrawList {
public:
    /// Empties the list for a new frame.
    void clear();
    /// Starts the batches of a canvas.
    void beginLayer(const Canvas& canvas);
    /// Adds triangles already in screen space, merging with the previous batch when it matches.
    void add(const UiMesh& screenMesh, bool clipped, const Rect& clip);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<UiDrawBatch>& batches() const { return batches_; }
    const std::vector<UiDrawLayer>& layers() const { return layers_; }

private:
    void addRun(const Texture* texture, bool clipped, const Rect& clip, std::uint32_t base,
                const std::uint32_t* first, std::size_t count);

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<UiDrawBatch> batches_;
    std::vector<UiDrawLayer> layers_;
};

} // namespace engine
