#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

/// One corner of a UI triangle: position in the element's own space, texture coordinate and colour.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// The triangles one UI element draws, in its own space; rebuilt whenever the element is drawn.
class UiMesh {
public:
    /// A run of triangles that samples one texture.
    struct Section {
        const Texture* texture;
        std::uint32_t firstIndex;
    };

    /// Drops every vertex, triangle and section.
    void clear();
    /// Triangles added from now on sample `texture` (null: plain white).
    void useTexture(const Texture* texture);
    /// Adds a vertex and returns its index.
    std::uint32_t addVertex(const UiVertex& v);
    /// Adds a triangle of three vertex indices.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a quad from its corners in order around it (lower-left, upper-left, upper-right, lower-right).
    void addQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    /// Rewrites every vertex in place (e.g. to move them onto the screen).
    template <class Fn>
    void transformVertices(Fn fn) {
        for (UiVertex& v : vertices_) {
            fn(v);
        }
    }
    /// Adds an axis-aligned rectangle; `uvMin` and `uvMax` are the texture coordinates at its lower-left
    /// and upper-right corners.
    void addRect(const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    /// The texture runs in order; triangles before the first run sample plain white.
    const std::vector<Section>& sections() const { return sections_; }
    /// True when there is nothing to draw.
    bool empty() const { return indices_.empty(); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Section> sections_;
};

} // namespace engine
