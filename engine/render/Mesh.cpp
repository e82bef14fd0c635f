/*
 * Holds a mesh's vertex arrays and indices together with what a GPU copy is matched by: an id
 * fixed at construction and a version that each setter raises. Destruction reports the id to
 * GpuReleaseQueue. Arrays are replaced one at a time and may disagree in between, so isConsistent
 * is meaningful once all are set.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GpuReleaseQueue.h"

#include <utility>

namespace engine {

namespace {
std::uint64_t gNextMeshId = 1;
}

Mesh::Mesh() : id_(gNextMeshId++) {}

Mesh::~Mesh() {
    GpuReleaseQueue::meshReleased(id_);
}

void Mesh::setVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    bounds_ = {};
    if (!vertices_.empty()) {
        // The box starts at the first vertex, because growing it from a default one could take in
        // a point the mesh does not have.
        bounds_ = Bounds::fromMinMax(vertices_.front(), vertices_.front());
        for (const Vector3& p : vertices_) {
            bounds_.encapsulate(p);
        }
    }
    changed();
}

void Mesh::setNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    changed();
}

void Mesh::setUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    changed();
}

void Mesh::setColors(std::vector<Color> c) {
    colors_ = std::move(c);
    changed();
}

void Mesh::setTriangles(std::vector<std::uint32_t> t) {
    triangles_ = std::move(t);
    changed();
}

void Mesh::uploaded() const {
    // The version stays as it is: raising it would make the GPU copy look out of date just when
    // the arrays are gone. The vertex and triangle counts read 0 from here on.
    if (uploadOnly_) {
        vertices_ = {};
        normals_ = {};
        uv_ = {};
        colors_ = {};
        triangles_ = {};
    }
}

void Mesh::recalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    // An incomplete triple at the end is ignored, but indices are used unchecked and must be in
    // range.
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t];
        const std::uint32_t b = triangles_[t + 1];
        const std::uint32_t c = triangles_[t + 2];
        // The unnormalised cross product is twice the triangle's area, which weights big faces more.
        const Vector3 face = Vector3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) {
        v = v.normalized();
    }
    setNormals(std::move(n));
}

bool Mesh::isConsistent() const {
    const std::size_t count = vertices_.size();
    const auto fits = [count](std::size_t size) { return size == 0 || size == count; };
    if (!fits(normals_.size()) || !fits(uv_.size()) || !fits(colors_.size()) || triangles_.size() % 3 != 0) {
        return false;
    }
    for (const std::uint32_t i : triangles_) {
        if (i >= count) {
            return false;
        }
    }
    return true;
}

} // namespace engine
