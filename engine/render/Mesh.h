#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Triangles with per-vertex position, normal, texture coordinate and colour. Front faces wind
/// clockwise seen from the front. Optional arrays may stay empty: normals then point up, texture
/// coordinates are zero and colours white. Shared between renderers through shared_ptr.
class Mesh {
public:
    /// An empty mesh with a new id; when it goes, GPU back ends hear of it.
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Unique for the process; a GPU copy is keyed by it.
    std::uint64_t id() const { return id_; }
    /// Grows with every change, so a GPU copy knows when to upload again.
    std::uint64_t version() const { return version_; }

    /// Positions, normals, texture coordinates and colours, one per vertex.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    /// Three vertex indices per triangle.
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    /// Replace one array; the bounds follow the vertices.
    void setVertices(std::vector<Vector3> v);
    void setNormals(std::vector<Vector3> n);
    void setUv(std::vector<Vector2> uv);
    void setColors(std::vector<Color> c);
    void setTriangles(std::vector<std::uint32_t> t);
    /// Vertex normals from the area-weighted normals of the triangles that share each vertex.
    void recalculateNormals();

    /// Box around the vertices in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    /// Sizes of the vertex and triangle lists.
    std::size_t vertexCount() const { return vertices_.size(); }
    std::size_t triangleCount() const { return triangles_.size() / 3; }
    /// True when every optional array is empty or matches the vertices and every index is in range.
    bool isConsistent() const;

    /// Marks a mesh that only one GPU back end ever draws (a renderer's own merged meshes): once that
    /// back end holds its copy, the mesh frees its arrays, keeping its id, version and bounds.
    void keepOnlyUntilUploaded() { uploadOnly_ = true; }
    /// Called by a GPU back end after uploading the arrays.
    void uploaded() const;

private:
    void changed() { ++version_; }

    std::uint64_t id_;
    std::uint64_t version_ = 1;
    // Mutable only so an upload-only mesh can let go of them once uploaded.
    mutable std::vector<Vector3> vertices_;
    mutable std::vector<Vector3> normals_;
    mutable std::vector<Vector2> uv_;
    mutable std::vector<Color> colors_;
    mutable std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    bool uploadOnly_ = false;
};

} // namespace engine
