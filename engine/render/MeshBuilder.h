#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Assembles procedural geometry: each shape is added under the current transform and colour, so a
/// car or a track piece is several shapes merged into one mesh. Texture coordinates are in metres
/// along each face, so a material's texture scale sets the tiling per metre.
class MeshBuilder {
public:
    /// One point of a path to extrude along: where it is and which way the profile's up points.
    struct PathPoint {
        /// Where the path passes, and which way is up for the profile there.
        Vector3 position;
        Vector3 up = Vector3::up();
    };

    /// Shapes added from now on are placed by this affine matrix (normals follow).
    MeshBuilder& setTransform(const Matrix4x4& m);
    /// Vertex colour of the shapes added from now on.
    MeshBuilder& setColor(Color c);

    /// Adds one vertex under the current transform and colour; returns its index.
    std::uint32_t addVertex(Vector3 position, Vector3 normal, Vector2 uv);
    /// Adds a triangle of existing vertices, clockwise seen from its front.
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a flat quad through four corners, clockwise seen from its front; degenerate halves are left
    /// out, so collapsing corners makes triangles and wedges.
    MeshBuilder& quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);

    /// A box with flat faces.
    MeshBuilder& box(Vector3 center, Vector3 size);
    /// Six flat faces between eight corners indexed by bits (1: +x, 2: +y, 4: +z); corners may coincide.
    MeshBuilder& hexahedron(const std::array<Vector3, 8>& corners);
    /// A ramp of the box's size whose slope rises along +z from the bottom to the full height.
    MeshBuilder& wedge(Vector3 center, Vector3 size);
    /// A flat rectangle facing up.
    MeshBuilder& plane(Vector3 center, Vector2 size);
    /// A capped cylinder along y, smooth round its side.
    MeshBuilder& cylinder(Vector3 center, float radius, float height, int segments);
    /// A smooth sphere of `segments` meridians and `rings` bands.
    MeshBuilder& sphere(Vector3 center, float radius, int segments, int rings);
    /// A smooth tube round a circle in the y-z plane about `center`, starting at its bottom and sweeping
    /// forward and up; a sweep of 360 degrees closes it into a torus.
    MeshBuilder& torus(Vector3 center, float majorRadius, float minorRadius, float startDeg, float sweepDeg,
                       int segments, int sides);
    /// Sweeps a 2D profile (x right, y up, seen looking along the path) along a path. Faces look to the
    /// right of each profile edge as it is walked: outwards for a counter-clockwise profile, and up for
    /// a flat road walked from right to left. A closed profile gets flat caps at open path ends (the
    /// caps assume a convex profile); `smooth` rounds the normals across the profile's corners. A
    /// closed path joins its end to its start.
    MeshBuilder& extrude(const std::vector<Vector2>& profile, bool closedProfile,
                         const std::vector<PathPoint>& path, bool closedPath, bool smooth);

    /// A vertical loop of `radius` that starts at the origin heading +z, turns up and over, and comes
    /// back down shifted `sideShift` along x so the way out passes beside the way in.
    static std::vector<PathPoint> loopPath(float radius, float sideShift, int segments);

    /// A new mesh of everything added.
    std::shared_ptr<Mesh> build() const;

private:
    Matrix4x4 transform_ = Matrix4x4::identity();
    Matrix4x4 normalMatrix_ = Matrix4x4::identity();
    Color color_ = Color::white();
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

} // namespace engine
