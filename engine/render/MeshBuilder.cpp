/*
 * Assembles meshes by appending shapes to parallel vertex arrays and one index list, which build
 * copies into a Mesh. Every shape ends in addVertex, which applies the current transform and
 * colour, and addTriangle. Boxes and wedges pass through hexahedron to quad, and a torus is a
 * ring-shaped path given to extrude. A new transform or colour affects only vertices added after
 * it. Indices follow the running vertex count, so many shapes can share one builder.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Compared with the squared length of a cross product, so a triangle counts once twice its area
// exceeds 1e-6.
constexpr float kDegenerateArea = 1e-12f;

// Planar texture axes for a face with normal n: u follows `along` where it lies in the face, v is
// perpendicular to both, so neighbouring faces of one mesh tile without seams.
void faceAxes(Vector3 n, Vector3 along, Vector3& u, Vector3& v) {
    u = Vector3::projectOnPlane(along, n).normalized();
    // Nothing of `along` lies in the face when it is zero or parallel to n. World right and then
    // forward stand in, and n cannot be parallel to both.
    if (u == Vector3::zero()) {
        u = Vector3::projectOnPlane(Vector3::right(), n).normalized();
        if (u == Vector3::zero()) {
            u = Vector3::projectOnPlane(Vector3::forward(), n).normalized();
        }
    }
    v = Vector3::cross(u, n);
}

} // namespace

MeshBuilder& MeshBuilder::setTransform(const Matrix4x4& m) {
    transform_ = m;
    // The inverse transpose keeps normals square to the surface under uneven scale. Stretch x by
    // 2: the surface direction (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes
    // (0.5, 1, 0), whose dot product is still 0. The matrix must be invertible.
    normalMatrix_ = m.inverse().transpose();
    return *this;
}

MeshBuilder& MeshBuilder::setColor(Color c) {
    color_ = c;
    return *this;
}

// Returns the index to pass to addTriangle. The normal is normalised again because the matrix can
// change its length, while uv is stored as given, so a scaling transform stretches the texture
// with the shape.
std::uint32_t MeshBuilder::addVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    positions_.push_back(transform_.multiplyPoint3x4(position));
    normals_.push_back(normalMatrix_.multiplyVector(normal).normalized());
    uv_.push_back(uv);
    colors_.push_back(color_);
    return static_cast<std::uint32_t>(positions_.size() - 1);
}

// Corners go clockwise seen from the front, and their vertices must have been added first.
void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    ENGINE_ASSERT(a < positions_.size() && b < positions_.size() && c < positions_.size(),
                  "triangle of vertices that were never added");
    indices_.insert(indices_.end(), {a, b, c});
}

// Splits the face along the diagonal from a to c; the corners must run clockwise round it seen
// from the front. If two neighbouring corners coincide one triangle remains, and a face with no
// area adds nothing at all.
MeshBuilder& MeshBuilder::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const Vector3 first = Vector3::cross(b - a, c - a);
    const Vector3 second = Vector3::cross(c - a, d - a);
    const bool keepFirst = first.sqrMagnitude() > kDegenerateArea;
    const bool keepSecond = second.sqrMagnitude() > kDegenerateArea;
    if (!keepFirst && !keepSecond) {
        return *this;
    }
    // The cross products grow with area, so the larger half of a bent quad counts for more and a
    // collapsed half adds next to nothing.
    const Vector3 n = (first + second).normalized();
    Vector3 u;
    Vector3 v;
    // The texture follows the side from a to d, or the one from b to c when a and d are the same
    // point.
    faceAxes(n, d - a == Vector3::zero() ? c - b : d - a, u, v);
    // Texture coordinates are the corner's own position measured along u and v, so a side 3 units
    // long spans 3 units of texture. They are taken before the transform.
    const auto corner = [&](Vector3 p) { return addVertex(p, n, {Vector3::dot(p, u), Vector3::dot(p, v)}); };
    const std::uint32_t ia = corner(a);
    const std::uint32_t ib = corner(b);
    const std::uint32_t ic = corner(c);
    const std::uint32_t id = corner(d);
    if (keepFirst) {
        addTriangle(ia, ib, ic);
    }
    if (keepSecond) {
        addTriangle(ia, ic, id);
    }
    return *this;
}

MeshBuilder& MeshBuilder::box(Vector3 center, Vector3 size) {
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side: 1 for +x, 2 for +y and 4 for +z, so corner 5 lies at +x,
        // -y, +z.
        corners[i] = center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    }
    return hexahedron(corners);
}

// Needs its corners numbered by the same bits as in box. The faces come in the order -x, +x, -y,
// +y, -z, +z, and each gets its own four vertices from quad, which keeps the edges sharp.
MeshBuilder& MeshBuilder::hexahedron(const std::array<Vector3, 8>& p) {
    // Corner orders that wind each face clockwise seen from outside.
    static constexpr int kFaces[6][4] = {{4, 6, 2, 0}, {1, 3, 7, 5}, {1, 5, 4, 0},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {5, 7, 6, 4}};
    for (const auto& f : kFaces) {
        quad(p[f[0]], p[f[1]], p[f[2]], p[f[3]]);
    }
    return *this;
}

// A ramp that climbs toward +z. Corners 2 and 3 land on 0 and 1, so quad drops the -z face
// entirely and makes a single triangle of each side.
MeshBuilder& MeshBuilder::wedge(Vector3 center, Vector3 size) {
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // The top corners at the low end fall onto the bottom ones, which leaves the slope.
        const bool top = (i & 2) && (i & 4);
        corners[i] = center + Vector3{(i & 1) ? h.x : -h.x, top ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    }
    return hexahedron(corners);
}

MeshBuilder& MeshBuilder::plane(Vector3 center, Vector2 size) {
    const Vector3 u{size.x * 0.5f, 0.0f, 0.0f};
    const Vector3 v{0.0f, 0.0f, size.y * 0.5f};
    // This order makes the face look toward +y; size.y is the extent along z.
    return quad(center - u - v, center - u + v, center + u + v, center + u - v);
}

MeshBuilder& MeshBuilder::cylinder(Vector3 center, float radius, float height, int segments) {
    ENGINE_ASSERT(segments >= 3, "a cylinder needs at least three sides");
    const float h = height * 0.5f;
    const std::uint32_t side = static_cast<std::uint32_t>(positions_.size());
    // Runs one step past the last side, so the seam has two columns at the same place, one with u
    // = 0 and one with the full circumference. Without it the last panel would squeeze the whole
    // texture in backwards. Eight sides give 9 columns and 18 vertices.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 n{std::cos(a), 0.0f, std::sin(a)};
        addVertex(center + n * radius + Vector3{0.0f, -h, 0.0f}, n, {a * radius, -h});
        addVertex(center + n * radius + Vector3{0.0f, h, 0.0f}, n, {a * radius, h});
    }
    for (int i = 0; i < segments; ++i) {
        // Each column is a bottom vertex followed by a top one, so side i starts at offset 2i and
        // the next column is 2 further on.
        const std::uint32_t a = side + 2 * static_cast<std::uint32_t>(i);
        addTriangle(a, a + 1, a + 3);
        addTriangle(a, a + 3, a + 2);
    }
    // The caps get rim vertices of their own, since they need a vertical normal and texture
    // coordinates taken from x and z.
    for (const float s : {-1.0f, 1.0f}) {
        const Vector3 n{0.0f, s, 0.0f};
        const Vector3 c = center + n * h;
        const std::uint32_t hub = addVertex(c, n, {c.x, c.z});
        for (int i = 0; i < segments; ++i) {
            const float a = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 p = c + Vector3{std::cos(a), 0.0f, std::sin(a)} * radius;
            addVertex(p, n, {p.x, p.z});
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t p = hub + 1 + static_cast<std::uint32_t>(i);
            // The modulo joins the last rim vertex to the first; with coordinates taken from
            // position, this rim needs no doubled seam.
            const std::uint32_t q = hub + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            // The rim runs counter-clockwise seen from above, so the top cap takes it backwards.
            if (s > 0.0f) {
                addTriangle(hub, q, p);
            } else {
                addTriangle(hub, p, q);
            }
        }
    }
    return *this;
}

// Lays rows of vertices from the bottom pole to the top one, each row with an extra column for the
// texture seam. With 8 segments and 4 rings that is 5 rows of 9, or 45 vertices, and 64 - 16 = 48
// triangles once the empty ones at the poles are left out.
MeshBuilder& MeshBuilder::sphere(Vector3 center, float radius, int segments, int rings) {
    ENGINE_ASSERT(segments >= 3 && rings >= 2, "a sphere needs at least three meridians and two bands");
    const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
    const std::uint32_t columns = static_cast<std::uint32_t>(segments) + 1;
    for (int j = 0; j <= rings; ++j) {
        const float lat = math::kPi * (static_cast<float>(j) / static_cast<float>(rings) - 0.5f);
        for (int i = 0; i <= segments; ++i) {
            const float lon = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            addVertex(center + n * radius, n, {lon * radius, lat * radius});
        }
    }
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(j) * columns + static_cast<std::uint32_t>(i);
            // The vertex straight above a, one row nearer the top pole.
            const std::uint32_t b = a + columns;
            // At the poles one half of each quad has no area; leave it out.
            if (j != rings - 1) {
                addTriangle(a, b, b + 1);
            }
            if (j != 0) {
                addTriangle(a, b + 1, a + 1);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::torus(Vector3 center, float majorRadius, float minorRadius, float startDeg,
                                float sweepDeg, int segments, int sides) {
    ENGINE_ASSERT(segments >= 3 && sides >= 3, "a torus needs at least three segments and sides");
    std::vector<Vector2> profile;
    for (int i = 0; i < sides; ++i) {
        const float a = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(sides);
        profile.push_back({minorRadius * std::cos(a), minorRadius * std::sin(a)});
    }
    // A full ring leaves out its last point because extrude repeats the first: 12 segments give 12
    // points 30 degrees apart. A partial sweep needs 13, and extrude closes its two ends with
    // caps.
    const bool full = sweepDeg >= 360.0f;
    std::vector<PathPoint> path;
    const int points = full ? segments : segments + 1;
    for (int i = 0; i < points; ++i) {
        const float u =
            (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(segments)) * math::kDeg2Rad;
        // The ring lies in the y-z plane, with 0 degrees at the lowest point and 90 at +z. The up
        // vector points to the ring's centre.
        path.push_back({center + Vector3{0.0f, -std::cos(u), std::sin(u)} * majorRadius,
                        Vector3{0.0f, std::cos(u), -std::sin(u)}});
    }
    return extrude(profile, true, path, full, true);
}

// Sweeps a flat profile along a path: the profile becomes vertices with normals and a running u,
// each path point gets a frame, and the profile is placed in every frame and joined to the next.
// Profile x goes along the frame's right and y along its up. A closed profile must run
// counter-clockwise in those axes to face outward; an open one faces the right-hand side of its
// direction, so a strip drawn from +x to -x faces up.
MeshBuilder& MeshBuilder::extrude(const std::vector<Vector2>& profile, bool closedProfile,
                                  const std::vector<PathPoint>& pathIn, bool closedPath, bool smooth) {
    ENGINE_ASSERT(profile.size() >= 2 && pathIn.size() >= 2,
                  "an extrusion needs two profile and path points");
    // A closed path repeats its first point at the end so the texture seam gets its own vertices.
    std::vector<PathPoint> path = pathIn;
    if (closedPath) {
        path.push_back(pathIn.front());
    }

    struct ProfileVertex {
        Vector2 position;
        Vector2 normal;
        float u;
    };
    const std::size_t m = profile.size();
    // A closed profile has one more edge, from the last point back to the first.
    const std::size_t edges = closedProfile ? m : m - 1;
    const auto edgeNormal = [&](std::size_t e) {
        const Vector2 d = profile[(e + 1) % m] - profile[e];
        return Vector2{d.y, -d.x}.normalized();
    };
    std::vector<ProfileVertex> verts;
    std::vector<std::pair<std::size_t, std::size_t>> strips;
    float u = 0.0f;
    if (smooth) {
        // Smooth profiles share a vertex between neighbouring edges and average their normals; the
        // ends of an open profile have one edge to go by. A closed one repeats its first point
        // with the whole perimeter as u, so a square gives 5 vertices and 4 strips.
        const std::size_t count = closedProfile ? m + 1 : m;
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = k % m;
            Vector2 n;
            if (closedProfile || i > 0) {
                n += edgeNormal((i + m - 1) % m);
            }
            if (closedProfile || i < m - 1) {
                n += edgeNormal(i);
            }
            if (k > 0) {
                u += Vector2::distance(profile[i], profile[(k - 1) % m]);
            }
            verts.push_back({profile[i], n.normalized(), u});
            if (k > 0) {
                strips.emplace_back(k - 1, k);
            }
        }
    } else {
        // Flat profiles give each edge its own two vertices, so a square gives 8, and corners stay
        // sharp while u still runs on from edge to edge.
        for (std::size_t e = 0; e < edges; ++e) {
            const Vector2 n = edgeNormal(e);
            const Vector2 a = profile[e];
            const Vector2 b = profile[(e + 1) % m];
            verts.push_back({a, n, u});
            u += Vector2::distance(a, b);
            verts.push_back({b, n, u});
            strips.emplace_back(verts.size() - 2, verts.size() - 1);
        }
    }

    // A frame per path point: forward from the neighbours, the given up made square to it.
    const std::size_t frames = path.size();
    std::vector<Vector3> forward(frames);
    std::vector<Vector3> right(frames);
    std::vector<Vector3> up(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        Vector3 next;
        Vector3 prev;
        // The neighbours wrap round pathIn, which lacks the repeated point. With n points, the
        // extra frame at f = n therefore finds points 1 and n - 1, just as frame 0 does, and the
        // ends meet exactly.
        if (closedPath) {
            const std::size_t n = pathIn.size();
            next = pathIn[(f + 1) % n].position;
            prev = pathIn[(f + n - 1) % n].position;
        } else {
            next = path[f + 1 < frames ? f + 1 : f].position;
            prev = path[f > 0 ? f - 1 : f].position;
        }
        forward[f] = (next - prev).normalized();
        // The given up must not run along the path, or nothing is left of it after the projection.
        up[f] = Vector3::projectOnPlane(path[f].up, forward[f]).normalized();
        right[f] = Vector3::cross(up[f], forward[f]);
    }

    const std::uint32_t base = static_cast<std::uint32_t>(positions_.size());
    const std::uint32_t stride = static_cast<std::uint32_t>(verts.size());
    float v = 0.0f;
    for (std::size_t f = 0; f < frames; ++f) {
        if (f > 0) {
            // Texture v is the distance covered along the path, so the texture keeps its scale
            // however unevenly the points are spaced.
            v += Vector3::distance(path[f].position, path[f - 1].position);
        }
        for (const ProfileVertex& pv : verts) {
            const Vector3 offset = right[f] * pv.position.x + up[f] * pv.position.y;
            const Vector3 normal = right[f] * pv.normal.x + up[f] * pv.normal.y;
            addVertex(path[f].position + offset, normal, {pv.u, v});
        }
    }
    for (std::size_t f = 0; f + 1 < frames; ++f) {
        // Adding stride to an index gives the same profile vertex at the next path point.
        const std::uint32_t row = base + static_cast<std::uint32_t>(f) * stride;
        for (const auto& [s0, s1] : strips) {
            const std::uint32_t a = row + static_cast<std::uint32_t>(s0);
            const std::uint32_t b = row + static_cast<std::uint32_t>(s1);
            addTriangle(a, b, b + stride);
            addTriangle(a, b + stride, a + stride);
        }
    }

    // Only a closed profile on an open path has ends to cover. The caps add the profile points
    // again because their normals run along the path.
    if (closedProfile && !closedPath) {
        for (const bool atEnd : {false, true}) {
            const std::size_t f = atEnd ? frames - 1 : 0;
            const Vector3 n = atEnd ? forward[f] : -forward[f];
            const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
            for (const Vector2& p : profile) {
                addVertex(path[f].position + right[f] * p.x + up[f] * p.y, n, p);
            }
            // A fan from the first profile point, which fills a convex outline with m - 2
            // triangles. The start cap is seen from the other side, so its order is reversed.
            for (std::uint32_t i = 1; i + 1 < m; ++i) {
                if (atEnd) {
                    addTriangle(first, first + i, first + i + 1);
                } else {
                    addTriangle(first, first + i + 1, first + i);
                }
            }
        }
    }
    return *this;
}

// A vertical loop that leaves the origin along +z, reaches a height of 2 * radius halfway round
// and returns to the ground moved sideways by sideShift. With radius 5, a quarter of the way is at
// height 5 and z = 5. Up points to the loop's centre, so the road lies on the inside. Both ends
// are in the list, which makes it an open path for extrude.
std::vector<MeshBuilder::PathPoint> MeshBuilder::loopPath(float radius, float sideShift, int segments) {
    ENGINE_ASSERT(segments >= 3, "a loop needs at least three segments");
    std::vector<PathPoint> path;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = 2.0f * math::kPi * t;
        // Ease the sideways shift in and out so the road enters and leaves straight.
        const float shift = sideShift * math::smoothStep(0.0f, 1.0f, t);
        path.push_back({{shift, radius - radius * std::cos(a), radius * std::sin(a)},
                        {0.0f, std::cos(a), -std::sin(a)}});
    }
    return path;
}

// Copies the arrays, so the builder can go on adding shapes and build again.
std::shared_ptr<Mesh> MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(positions_);
    mesh->setNormals(normals_);
    mesh->setUv(uv_);
    // White everywhere is what a mesh without colours draws: no need to hold a copy of it.
    if (std::any_of(colors_.begin(), colors_.end(), [](const Color& c) { return c != Color::white(); })) {
        mesh->setColors(colors_);
    }
    mesh->setTriangles(indices_);
    return mesh;
}

} // namespace engine
