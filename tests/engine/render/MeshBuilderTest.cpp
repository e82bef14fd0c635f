/*
 * Checks the geometry that the mesh and car builders produce, and the bookkeeping of the mesh that
 * holds it. Closed shapes are tested by walking their triangle edges and summing a signed volume,
 * which together show holes, flipped faces and wrong sizes. Open surfaces cannot enclose a volume,
 * so they get the edge and normal checks alone. The rest pins down the loop path, texture
 * coordinates, car measurements, colours, consistency rules, versions and the release of arrays
 * after upload.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/math/MathPrinters.h"
#include "engine/render/CarBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

using Point = std::tuple<long, long, long>;
using Edge = std::pair<Point, Point>;

// Positions welded to a 0.1 mm grid: shapes duplicate vertices along hard edges.
Point weld(Vector3 p) {
    // Rounding gives whole numbers that can be compared exactly and used as map keys: 1.0 and
    // 1.00002 both become 10000.
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Counts how often each edge is walked in each direction. Two neighbours wound the same way walk
// their shared edge in opposite directions, so a closed surface has a way back for each entry. The
// mesh must hold whole triangles, because three indices are read at a time.
std::map<Edge, int> directedEdges(const Mesh& m) {
    std::map<Edge, int> edges;
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const Point a = weld(m.vertices()[t[i + k]]);
            // The remainder closes the triangle: corners 0, 1, 2 give the edges 0 to 1, 1 to 2 and
            // 2 to 0.
            const Point b = weld(m.vertices()[t[i + (k + 1) % 3]]);
            ++edges[{a, b}];
        }
    }
    return edges;
}

// tri is the place of the triangle's first index in the array, so the second triangle is 3 and not
// 1. The result is not unit length: it is twice the triangle's area.
Vector3 faceNormal(const Mesh& m, std::size_t tri) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    return Vector3::cross(v[t[tri + 1]] - v[t[tri]], v[t[tri + 2]] - v[t[tri]]);
}

// Each triangle forms a tetrahedron with the origin, whose volume is a sixth of this triple
// product. Faces turned away from the origin add and faces turned towards it subtract, so on a
// closed mesh the parts outside cancel wherever the mesh lies. An inside-out mesh comes out
// negative.
float signedVolume(const Mesh& m) {
    const auto& v = m.vertices();
    const auto& t = m.triangles();
    float sum = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        sum += Vector3::dot(v[t[i]], Vector3::cross(v[t[i + 1]], v[t[i + 2]]));
    }
    return sum / 6.0f;
}

// Every triangle's winding agrees with the normals stored at its corners (so lighting and culling agree).
void expectNormalsFollowWinding(const Mesh& m, const std::string& name) {
    int disagreeing = 0;
    for (std::size_t i = 0; i < m.triangles().size(); i += 3) {
        const Vector3 n = faceNormal(m, i).normalized();
        for (int k = 0; k < 3; ++k) {
            // A stored normal at a right angle to the face counts as disagreeing too. Corners are
            // counted first, so a bad mesh gives one failure and not thousands.
            if (Vector3::dot(n, m.normals()[m.triangles()[i + k]]) <= 0.0f) {
                ++disagreeing;
            }
        }
    }
    EXPECT_EQ(disagreeing, 0) << name;
}

struct ClosedCase {
    const char* name;
    // A function and not a finished mesh, so the shape is built when its test runs.
    std::function<std::shared_ptr<Mesh>()> make;
    float volume; // expected enclosed volume; 0 to check the sign only
    float tolerance;
};

class ClosedShapes : public testing::TestWithParam<ClosedCase> {};

// Closed shapes: each edge is crossed once each way (no holes, no flipped faces) and the normals point
// out, so the enclosed volume is positive and matches the shape.
TEST_P(ClosedShapes, AreWatertightWithOutwardFaces) {
    const ClosedCase& c = GetParam();
    const auto mesh = c.make();
    ASSERT_TRUE(mesh->isConsistent()) << c.name;
    ASSERT_GT(mesh->triangleCount(), 0u) << c.name;
    const auto edges = directedEdges(*mesh);
    int unmatched = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // The counts must match as well: where two parts of a shape touch, an edge may be walked
        // twice, and then it has to be walked back twice.
        if (back == edges.end() || back->second != count) {
            ++unmatched;
        }
    }
    EXPECT_EQ(unmatched, 0) << c.name;
    const float volume = signedVolume(*mesh);
    EXPECT_GT(volume, 0.0f) << c.name;
    // The car parts give 0 here, having no simple formula, so for them the sign check above is
    // enough.
    if (c.volume > 0.0f) {
        EXPECT_NEAR(volume, c.volume, c.volume * c.tolerance) << c.name;
    }
    expectNormalsFollowWinding(*mesh, c.name);
}

constexpr float kPi = 3.14159265f;

INSTANTIATE_TEST_SUITE_P(
    MeshBuilder, ClosedShapes,
    testing::Values(
        // name, shape, expected volume, relative tolerance
        ClosedCase{"box",
                   [] {
                       // Centre, then size: 2 * 3 * 4 = 24. The box is away from the origin, which
                       // must not change the sum.
                       return MeshBuilder().box({1, 2, 3}, {2, 3, 4}).build();
                   },
                   24.0f, 1e-4f},
        ClosedCase{"wedge",
                   [] {
                       // Half of the 2 by 3 by 4 box around it.
                       return MeshBuilder().wedge({0, 0, 0}, {2, 3, 4}).build();
                   },
                   12.0f, 1e-4f},
        ClosedCase{"cylinder",
                   [] {
                       // Flat sides cut inside the true circle: 48 of them lose about 0.3 % of the
                       // area, hence the looser 1 %.
                       return MeshBuilder().cylinder({0, 1, 0}, 0.5f, 2.0f, 48).build();
                   },
                   kPi * 0.25f * 2.0f, 0.01f},
        ClosedCase{"sphere",
                   [] {
                       return MeshBuilder().sphere({0, 0, 0}, 2.0f, 48, 32).build();
                   },
                   4.0f / 3.0f * kPi * 8.0f, 0.01f},
        ClosedCase{"torus",
                   [] {
                       // The volume is 2 * pi^2 * R * r^2 with R = 5 and r = 1, about 98.7. Flat
                       // segments cut into both circles, so it gets the widest tolerance.
                       return MeshBuilder().torus({0, 0, 0}, 5.0f, 1.0f, 0.0f, 360.0f, 64, 24).build();
                   },
                   2.0f * kPi* kPi * 5.0f, 0.02f},
        ClosedCase{"capped extrusion",
                   [] {
                       const std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                       std::vector<MeshBuilder::PathPoint> path;
                       // Nine points reach from z = 0 to 8; the 2 by 2 square swept along them
                       // gives 4 * 8 = 32.
                       for (int i = 0; i <= 8; ++i) {
                           path.push_back({{0.0f, 0.0f, static_cast<float>(i)}, Vector3::up()});
                       }
                       return MeshBuilder().extrude(square, true, path, false, false).build();
                   },
                   32.0f, 1e-4f},
        ClosedCase{"moved and scaled",
                   [] {
                       MeshBuilder b;
                       // The scale factors multiply to 2 * 1 * 0.5 = 1, and turning and moving
                       // keep the volume, so the unit box must still measure 1.
                       b.setTransform(engine::Matrix4x4::trs({5, 0, 0}, engine::Quaternion::euler(30, 60, 10),
                                                             {2, 1, 0.5f}));
                       return b.box({}, {1, 1, 1}).build();
                   },
                   1.0f, 1e-3f},
        ClosedCase{"car body", [] { return engine::CarBuilder::body({}); }, 0.0f, 0.0f},
        ClosedCase{"wheel", [] { return engine::CarBuilder::wheel({}); }, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<ClosedCase>& info) {
        // GoogleTest allows letters, digits and underscores in these names, so "car body" becomes
        // "car_body".
        std::string n = info.param.name;
        for (char& ch : n) {
            ch = ch == ' ' ? '_' : ch;
        }
        return n;
    });

// Open surfaces have borders, but no edge may be walked twice the same way (that would be a face flipped
// against its neighbour).
TEST(MeshBuilder, OpenSurfacesWindConsistently) {
    const std::vector<Vector2> road{{3.0f, 0.0f}, {-3.0f, 0.0f}};
    const auto cases = {
        std::make_pair(
            "loop road",
            MeshBuilder().extrude(road, false, MeshBuilder::loopPath(8.0f, 6.0f, 48), false, true).build()),
        std::make_pair("half torus", MeshBuilder().torus({}, 6.0f, 1.0f, 0.0f, 180.0f, 24, 12).build()),
        std::make_pair("plane", MeshBuilder().plane({}, {10.0f, 4.0f}).build()),
    };
    for (const auto& [name, mesh] : cases) {
        for (const auto& [edge, count] : directedEdges(*mesh)) {
            // A border edge has no way back, so the closed-shape test would fail here; a count of
            // 2 means two neighbours wound against each other.
            EXPECT_EQ(count, 1) << name;
        }
        expectNormalsFollowWinding(*mesh, name);
    }
}

TEST(MeshBuilder, LoopRoadFacesTheLoopCentreAndComesBackShifted) {
    const auto path = MeshBuilder::loopPath(10.0f, 6.0f, 64);
    EXPECT_TRUE(engine::approximately(path.front().position, Vector3::zero(), 1e-4f));
    EXPECT_TRUE(engine::approximately(path.back().position, Vector3{6.0f, 0.0f, 0.0f}, 1e-3f))
        << path.back().position;
    // Point 32 of 64 steps is half way round, at twice the radius of 10.
    EXPECT_NEAR(path[32].position.y, 20.0f, 1e-3f) << "the top of the loop";
    EXPECT_LT(path[32].up.y, -0.99f) << "upside down at the top: the road faces the centre";

    // A road walked right to left shows its top side (what the car drives on) into the loop.
    const std::vector<Vector2> road{{3.0f, 0.0f}, {-3.0f, 0.0f}};
    const auto mesh = MeshBuilder().extrude(road, false, path, false, true).build();
    for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
        const Vector3 p = mesh->vertices()[i];
        // The loop drifts sideways along x as it goes round, so x is left out and the direction
        // lies in the plane of the circle, whose centre is at y = 10.
        const Vector3 toCentre{0.0f, 10.0f - p.y, -p.z};
        EXPECT_GT(Vector3::dot(mesh->normals()[i], toCentre), 0.0f) << "vertex " << i << " at " << p;
    }
}

TEST(MeshBuilder, TextureCoordinatesAreMetresAlongTheFace) {
    const auto road = MeshBuilder().plane({0.0f, 0.0f, 5.0f}, {4.0f, 10.0f}).build();
    // Both start beyond any coordinate expected here, so the first one read replaces them.
    float minV = 1e9f;
    float maxV = -1e9f;
    for (const Vector2 uv : road->uv()) {
        minV = std::min(minV, uv.y);
        maxV = std::max(maxV, uv.y);
    }
    EXPECT_NEAR(maxV - minV, 10.0f, 1e-4f) << "v runs along the 10 m side";
}

TEST(MeshBuilder, CarWheelsSitOnTheGroundAtTheAxles) {
    const engine::CarBuilder::Style style;
    const auto wheel = engine::CarBuilder::wheel(style);
    // Extents are half sizes, so in y and z they equal the radius.
    EXPECT_NEAR(wheel->bounds().extents.y, style.wheelRadius, 1e-3f);
    EXPECT_NEAR(wheel->bounds().extents.z, style.wheelRadius, 1e-3f);
    EXPECT_GT(wheel->bounds().max().x, style.wheelWidth * 0.5f) << "the rim face stands out on +x";
    for (const Vector3 p : engine::CarBuilder::wheelPositions(style)) {
        EXPECT_FLOAT_EQ(p.y, style.wheelRadius);
        EXPECT_FLOAT_EQ(std::fabs(p.x), style.track * 0.5f);
    }
    const auto body = engine::CarBuilder::body(style);
    EXPECT_GE(body->bounds().min().y, style.groundClearance - 1e-4f);
    EXPECT_NEAR(body->bounds().max().y, style.height, 0.03f);
    EXPECT_NEAR(body->bounds().size().z, style.length, 0.01f);
}

TEST(Mesh, ConsistencyCatchesMismatchedArraysAndBadIndices) {
    Mesh m;
    m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m.setTriangles({0, 2, 1});
    EXPECT_TRUE(m.isConsistent());
    m.setColors({engine::Color::red()});
    EXPECT_FALSE(m.isConsistent()) << "one colour for three vertices";
    // Empty colours are allowed. Clearing them first leaves the bad index as the one reason for
    // the next failure.
    m.setColors({});
    // Three vertices make 2 the last valid index.
    m.setTriangles({0, 2, 3});
    EXPECT_FALSE(m.isConsistent()) << "index past the vertices";
    m.setTriangles({0, 2});
    EXPECT_FALSE(m.isConsistent()) << "not whole triangles";
}

TEST(Mesh, RecalculatedNormalsFollowTheWindingAndChangesBumpTheVersion) {
    Mesh m;
    m.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    m.setTriangles({0, 1, 2, 0, 2, 3});
    // Read after the setters, so the bump can come from the normals alone.
    const auto before = m.version();
    m.recalculateNormals();
    EXPECT_GT(m.version(), before);
    for (const Vector3 n : m.normals()) {
        EXPECT_TRUE(engine::approximately(n, Vector3::up(), 1e-5f)) << "clockwise from above faces up: " << n;
    }
    EXPECT_EQ(m.bounds().center, (Vector3{0.5f, 0.0f, 0.5f}));
    EXPECT_NE(Mesh().id(), Mesh().id());
}

TEST(Mesh, AnUploadOnlyMeshLetsGoOfItsArraysOnceUploaded) {
    // The same steps run with and without the flag, which shows that an ordinary mesh keeps its
    // arrays after an upload.
    for (const bool uploadOnly : {false, true}) {
        Mesh m;
        m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        m.setTriangles({0, 2, 1});
        if (uploadOnly) {
            m.keepOnlyUntilUploaded();
        }
        // Letting go of the arrays must not raise the version, or the now empty mesh would look
        // changed and due for another upload.
        const auto version = m.version();
        m.uploaded();
        EXPECT_EQ(m.vertexCount(), uploadOnly ? 0u : 3u);
        EXPECT_EQ(m.triangleCount(), uploadOnly ? 0u : 1u);
        EXPECT_EQ(m.version(), version) << "nothing to upload again";
        EXPECT_EQ(m.bounds().center, (Vector3{0.5f, 0.5f, 0.0f})) << "culling still knows where it is";
    }
}

TEST(MeshBuilder, KeepsColoursOnlyWhereSomeVertexIsNotWhite) {
    MeshBuilder plain;
    plain.box({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(plain.build()->colors().empty()) << "white everywhere draws the same without them";
    MeshBuilder painted;
    painted.box({0, 0, 0}, {1, 1, 1});
    // The colour applies to shapes added after it, so the first box stays white. Once one vertex
    // is coloured, the white ones are stored as well, to keep one colour per vertex.
    painted.setColor(engine::Color::red());
    painted.box({2, 0, 0}, {1, 1, 1});
    const auto mesh = painted.build();
    ASSERT_EQ(mesh->colors().size(), mesh->vertexCount());
    EXPECT_EQ(mesh->colors().front(), engine::Color::white());
    EXPECT_EQ(mesh->colors().back(), engine::Color::red());
}

} // namespace
