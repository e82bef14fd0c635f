#include "engine/render/CarBuilder.h"

#include "engine/render/MeshBuilder.h"

namespace engine {

namespace {

constexpr Color kGlass = Color::fromRgba8(34, 46, 62);
constexpr Color kTrim = Color::fromRgba8(24, 24, 26);
constexpr Color kHeadlight = Color::fromRgba8(255, 244, 200);
constexpr Color kTaillight = Color::fromRgba8(200, 20, 24);
constexpr Color kTyre = Color::fromRgba8(28, 28, 30);
constexpr Color kRim = Color::fromRgba8(196, 198, 204);

// A block whose top is narrower and shorter than its bottom: `frontIn` and `backIn` pull the top face's
// ends in along z, `sideIn` pulls its sides in along x.
std::array<Vector3, 8> taperedBlock(float halfWidth, float bottom, float top, float back, float front,
                                    float sideIn, float backIn, float frontIn) {
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const bool up = (i & 2) != 0;
        const float x = ((i & 1) ? 1.0f : -1.0f) * (halfWidth - (up ? sideIn : 0.0f));
        const float z = (i & 4) ? front - (up ? frontIn : 0.0f) : back + (up ? backIn : 0.0f);
        c[i] = {x, up ? top : bottom, z};
    }
    return c;
}

// Glass house from behind the front axle back to over the rear one, with a raked screen.
void glassHouse(MeshBuilder& b, const CarBuilder::Style& s) {
    const float hw = s.width * 0.5f;
    const float hl = s.length * 0.5f;
    const float shellTop = s.groundClearance + (s.height - s.groundClearance) * 0.52f;
    b.hexahedron(taperedBlock(hw - 0.06f, shellTop - 0.02f, s.height - 0.04f, -hl + 0.55f, hl * 0.3f, 0.16f,
                              0.42f, 0.75f));
}

} // namespace

std::shared_ptr<Mesh> CarBuilder::glass(const Style& s) {
    MeshBuilder b;
    glassHouse(b.setColor(Color::white()), s);
    return b.build();
}

std::shared_ptr<Mesh> CarBuilder::body(const Style& s) {
    MeshBuilder b;
    const float hw = s.width * 0.5f;
    const float hl = s.length * 0.5f;
    const float shellTop = s.groundClearance + (s.height - s.groundClearance) * 0.52f;
    const float bonnetDrop = 0.12f;

    // Lower shell: the bonnet slopes down to the nose, the nose and tail lean in.
    std::array<Vector3, 8> shell =
        taperedBlock(hw, s.groundClearance + 0.08f, shellTop, -hl, hl, 0.04f, 0.08f, 0.22f);
    shell[6].y -= bonnetDrop;
    shell[7].y -= bonnetDrop;
    b.setColor(s.paint).hexahedron(shell);

    const float cabinBack = -hl + 0.55f;
    const float cabinFront = hl * 0.3f;
    if (s.glassInBody) {
        glassHouse(b.setColor(kGlass), s);
    }
    // Roof panel over the glass.
    b.setColor(s.paint).hexahedron(taperedBlock(hw - 0.2f, s.height - 0.06f, s.height, cabinBack + 0.4f,
                                                cabinFront - 0.73f, 0.03f, 0.04f, 0.04f));
    // Stripe along the bonnet and roof.
    b.setColor(s.accent);
    b.box({0.0f, shellTop - bonnetDrop * 0.5f + 0.005f, hl * 0.6f}, {0.36f, 0.02f, hl * 0.7f});
    b.box({0.0f, s.height + 0.005f, (cabinBack + cabinFront) * 0.5f - 0.15f}, {0.36f, 0.02f, 0.9f});

    // Bumpers and lights.
    b.setColor(kTrim);
    b.box({0.0f, s.groundClearance + 0.14f, hl - 0.07f}, {s.width - 0.1f, 0.2f, 0.14f});
    b.box({0.0f, s.groundClearance + 0.14f, -hl + 0.07f}, {s.width - 0.1f, 0.2f, 0.14f});
    for (const float side : {-1.0f, 1.0f}) {
        b.setColor(kHeadlight)
            .box({side * (hw - 0.3f), shellTop - bonnetDrop - 0.1f, hl - 0.12f}, {0.36f, 0.1f, 0.12f});
        b.setColor(kTaillight).box({side * (hw - 0.28f), shellTop - 0.1f, -hl + 0.04f}, {0.34f, 0.1f, 0.08f});
        // Wheel arches: dark blocks on the flanks read as openings from outside.
        for (const float axle : {s.wheelBase * 0.5f, -s.wheelBase * 0.5f}) {
            b.setColor(kTrim).box({side * (hw - 0.02f), s.groundClearance + s.wheelRadius * 0.55f, axle},
                                  {0.06f, s.wheelRadius * 1.1f, s.wheelRadius * 2.3f});
        }
    }

    if (s.spoiler) {
        b.setColor(kTrim);
        for (const float side : {-0.55f, 0.55f}) {
            b.box({side, shellTop + 0.1f, -hl + 0.25f}, {0.06f, 0.2f, 0.12f});
        }
        b.setColor(s.paint).box({0.0f, shellTop + 0.22f, -hl + 0.22f}, {s.width - 0.2f, 0.04f, 0.32f});
    }
    return b.build();
}

std::shared_ptr<Mesh> CarBuilder::wheel(const Style& s) {
    MeshBuilder b;
    // Cylinders are built along y; lay them on their side so the axle runs along x.
    const Quaternion onSide = Quaternion::euler(0.0f, 0.0f, 90.0f);
    b.setTransform(Matrix4x4::rotate(onSide));
    b.setColor(kTyre).cylinder(Vector3::zero(), s.wheelRadius, s.wheelWidth, 20);
    b.setColor(kRim).cylinder({0.0f, -s.wheelWidth * 0.5f - 0.005f, 0.0f}, s.wheelRadius * 0.62f, 0.02f, 16);
    b.setColor(kTrim).cylinder({0.0f, -s.wheelWidth * 0.5f - 0.02f, 0.0f}, s.wheelRadius * 0.16f, 0.02f, 10);
    // Spokes make the spin visible.
    for (int i = 0; i < 5; ++i) {
        const Quaternion spoke = onSide * Quaternion::euler(0.0f, 72.0f * static_cast<float>(i), 0.0f);
        b.setTransform(Matrix4x4::rotate(spoke));
        b.setColor(kTrim).box({0.0f, -s.wheelWidth * 0.5f - 0.02f, s.wheelRadius * 0.34f},
                              {0.07f, 0.02f, s.wheelRadius * 0.5f});
    }
    return b.build();
}

std::array<Vector3, 4> CarBuilder::wheelPositions(const Style& s) {
    const float x = s.track * 0.5f;
    const float z = s.wheelBase * 0.5f;
    const float y = s.wheelRadius;
    return {{{-x, y, z}, {x, y, z}, {-x, y, -z}, {x, y, -z}}};
}

} // namespace engine
