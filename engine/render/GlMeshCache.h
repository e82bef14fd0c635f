#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;

/// GPU copies of meshes, keyed by mesh id: uploaded on first draw, again when the mesh's version
/// changes, and freed when the mesh is gone. Needs a current GL context.
class GlMeshCache {
public:
    /// What a draw call needs.
    struct Entry {
        /// GL names of the vertex array and its two buffers.
        unsigned int vao = 0;
        unsigned int vertexBuffer = 0;
        unsigned int indexBuffer = 0;
        int indexCount = 0;
        /// Mesh version last uploaded, and how many uploads there were.
        std::uint64_t version = 0;
        int uploads = 0;
    };

    /// Frees every copy left when it goes.
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The up-to-date copy of `mesh`.
    const Entry& get(const Mesh& mesh);
    /// Frees the copies of meshes destroyed since the last call.
    void releaseDestroyed();

private:
    static void release(Entry& e);
    std::unordered_map<std::uint64_t, Entry> entries_;
};

} // namespace engine
