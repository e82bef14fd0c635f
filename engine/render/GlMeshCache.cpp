/*
 * Keeps one vertex array, vertex buffer and index buffer per mesh id, and refills them when the
 * mesh's version differs from the one last uploaded. get creates the objects and their attribute
 * layout on first sight of a mesh, then uploads if needed. Buffers go when releaseDestroyed finds
 * their id in the release queue, or with the cache itself. All of this, the destructor included,
 * needs the GL context current.
 */
#include "engine/render/GlMeshCache.h"

#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <vector>

namespace engine {

namespace {

// Interleaved layout of 36 bytes, with fields at offsets 0, 12, 24 and 32; get describes the same
// fields to GL, so a change here needs one there.
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

// Clamping first keeps the rounded value within a byte: 0.5 becomes 128, and 1.7 becomes 255
// instead of wrapping.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255.0f));
}

// An absent stream gets a default, but one that is present is indexed directly and must have an
// entry for every vertex.
GpuVertex gpuVertex(const Mesh& mesh, std::size_t i) {
    const Vector3 p = mesh.vertices()[i];
    const Vector3 n = mesh.normals().empty() ? Vector3::up() : mesh.normals()[i];
    const Vector2 uv = mesh.uv().empty() ? Vector2::zero() : mesh.uv()[i];
    const Color c = mesh.colors().empty() ? Color::white() : mesh.colors()[i];
    return {
        {p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
}

// Vertices converted per upload call: a merged track mesh is hundreds of thousands, and a whole copy
// of it would sit beside the mesh and the driver's buffer at the moment memory use peaks.
constexpr std::size_t kStagingVertices = 16384;

void upload(GlMeshCache::Entry& e, const Mesh& mesh) {
    // Meshes rebuilt every frame (particles, lines) get buffers marked as such after their second upload.
    const GLenum usage = e.uploads > 0 ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // The index buffer binding belongs to the bound vertex array, so binding it below without this
    // would alter whichever array was bound before.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
    const std::size_t count = mesh.vertexCount();
    // Passing null only reserves the storage; the loop fills it piece by piece.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(GpuVertex)), nullptr, usage);
    std::vector<GpuVertex> staging(std::min(count, kStagingVertices));
    // For 40000 vertices the pieces are 16384, 16384 and 7232. An empty mesh has an empty staging
    // buffer, but the loop never runs then.
    for (std::size_t first = 0; first < count; first += staging.size()) {
        const std::size_t n = std::min(staging.size(), count - first);
        for (std::size_t i = 0; i < n; ++i) {
            staging[i] = gpuVertex(mesh, first + i);
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(GpuVertex)),
                        static_cast<GLsizeiptr>(n * sizeof(GpuVertex)), staging.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), usage);
    e.indexCount = static_cast<int>(mesh.triangles().size());
    e.version = mesh.version();
    ++e.uploads;
    // Comes last, once both the vertices and the triangles have been read from the mesh.
    mesh.uploaded();
}

} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : entries_) {
        release(e);
    }
}

const GlMeshCache::Entry& GlMeshCache::get(const Mesh& mesh) {
    auto [it, made] = entries_.try_emplace(mesh.id());
    Entry& e = it->second;
    if (made) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vertexBuffer);
        glGenBuffers(1, &e.indexBuffer);
        // The attribute pointers below record the vertex buffer bound at that moment. Uploads
        // refill the same buffer names, so this setup is needed only once.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE maps the bytes back to 0 to 1 for the shader, undoing toByte.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    }
    if (e.version != mesh.version()) {
        upload(e, mesh);
    }
    return e;
}

void GlMeshCache::releaseDestroyed() {
    for (const std::uint64_t id : GpuReleaseQueue::takeMeshes()) {
        // A mesh destroyed without ever passing through get has no entry, so its id is simply
        // passed over.
        if (auto it = entries_.find(id); it != entries_.end()) {
            release(it->second);
            entries_.erase(it);
        }
    }
}

// Leaves the old names in the entry, so callers must drop it afterwards, as the erase above does.
void GlMeshCache::release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vertexBuffer);
    glDeleteBuffers(1, &e.indexBuffer);
}

} // namespace engine
