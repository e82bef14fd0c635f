/*
 * Collects vertices, triangle indices and texture runs for one element. A section stores only
 * where it starts, so it lasts until the next section's first index or the end of the list.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::clear() {
    vertices_.clear();
    indices_.clear();
    sections_.clear();
}

void UiMesh::useTexture(const Texture* texture) {
    const auto first = static_cast<std::uint32_t>(indices_.size());
    // The last run has no triangles yet, so it is retargeted rather than left empty.
    if (!sections_.empty() && sections_.back().firstIndex == first) {
        sections_.back().texture = texture;
        return;
    }
    if (!sections_.empty() && sections_.back().texture == texture) {
        return;
    }
    sections_.push_back({texture, first});
}

std::uint32_t UiMesh::addVertex(const UiVertex& v) {
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void UiMesh::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

// Both triangles share the diagonal from a to c. With 8 vertices present, the indices are 8, 9, 10
// and 8, 10, 11.
void UiMesh::addQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    const std::uint32_t first = addVertex(a);
    addVertex(b);
    addVertex(c);
    addVertex(d);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first, first + 2, first + 3);
}

void UiMesh::addRect(const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color) {
    addQuad({{r.x, r.y}, uvMin, color}, {{r.x, r.yMax()}, {uvMin.x, uvMax.y}, color},
            {{r.xMax(), r.yMax()}, uvMax, color}, {{r.xMax(), r.y}, {uvMax.x, uvMin.y}, color});
}

} // namespace engine
