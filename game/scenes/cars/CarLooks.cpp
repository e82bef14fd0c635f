/*
 * Generates car meshes from a design: three layers laid over the engine-built body, and a burnt
 * version of that body. Each layer derives the same landmarks from the style's dimensions and
 * places simple shapes relative to them, so the parts follow the car's size. Colour and transform
 * are state held by the mesh builder and apply to shapes added afterwards, so the order of calls
 * matters and a transform is put back to identity after use. In this space x runs across the car,
 * y up from the ground and z towards the nose.
 */
#include "game/scenes/cars/CarLooks.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshBuilder.h"

#include <array>

namespace game {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

// Fixed colours for parts that look alike on every car; the design supplies the decal and accent
// colours.
constexpr Color kChrome = Color::fromRgba8(222, 226, 232);
constexpr Color kBlack = Color::fromRgba8(22, 22, 24);
constexpr Color kHeadlamp = Color::fromRgba8(255, 250, 226);
constexpr Color kTaillamp = Color::fromRgba8(255, 28, 36);
constexpr Color kSpotlamp = Color::fromRgba8(255, 236, 170);
constexpr Color kRoundel = Color::fromRgba8(250, 250, 250);
constexpr Color kNumber = Color::fromRgba8(16, 16, 18);

// The body builder's own landmarks, so the extras sit on its panels.
struct Frame {
    float hw;
    float hl;
    float shellTop;
    float cabinBack;
    float cabinFront;
    float roof;
};

Frame frameOf(const engine::CarBuilder::Style& s) {
    const float hl = s.length * 0.5f;
    return {s.width * 0.5f, hl,        s.groundClearance + (s.height - s.groundClearance) * 0.52f,
            -hl + 0.55f,    hl * 0.3f, s.height};
}

// A bar between two points with a square section.
void bar(MeshBuilder& b, Vector3 from, Vector3 to, float thickness) {
    const Vector3 mid = (from + to) * 0.5f;
    const Vector3 d = to - from;
    const float len = d.magnitude();
    const engine::Quaternion along = engine::Quaternion::fromToRotation(Vector3::forward(), d);
    // Rotation applies first, turning the z-long box about its own centre before it moves to the
    // midpoint.
    b.setTransform(engine::Matrix4x4::translate(mid) * engine::Matrix4x4::rotate(along));
    b.box(Vector3::zero(), {thickness, thickness, len});
    // Leaves identity behind, so a transform set by the caller does not survive this call.
    b.setTransform(engine::Matrix4x4::identity());
}

// Seven-segment digit facing +x or -x (`side`) centred at `c`, `h` tall.
void digit(MeshBuilder& b, int n, Vector3 c, float side, float h) {
    // Segments a..g as bits, for 0..9.
    static constexpr std::array<int, 10> kSegments{0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                   0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = h * 0.5f;
    const float t = h * 0.14f;
    const float dz = side; // so the digit reads the right way round from its own side
    struct Seg {
        float z;
        float y;
        bool horizontal;
    };
    // In bit order: top, upper right, lower right, bottom, lower left, upper left, middle. Here +z
    // is the reader's right before `dz` mirrors it. Digit 1 is 0x06, bits 1 and 2, so just the two
    // right-hand bars are drawn.
    const std::array<Seg, 7> segs{{{0.0f, h * 0.5f, true},
                                   {w * 0.5f, h * 0.25f, false},
                                   {w * 0.5f, -h * 0.25f, false},
                                   {0.0f, -h * 0.5f, true},
                                   {-w * 0.5f, -h * 0.25f, false},
                                   {-w * 0.5f, h * 0.25f, false},
                                   {0.0f, 0.0f, true}}};
    for (int i = 0; i < 7; ++i) {
        if ((kSegments[static_cast<std::size_t>(n % 10)] >> i & 1) == 0) {
            continue;
        }
        const Seg& s = segs[static_cast<std::size_t>(i)];
        const Vector3 size = s.horizontal ? Vector3{0.012f, t, w} : Vector3{0.012f, h * 0.5f, t};
        b.box({c.x, c.y + s.y, c.z + s.z * dz}, size);
    }
}

} // namespace

std::shared_ptr<engine::Mesh> CarLooks::trim(const CarDesign& d) {
    const auto& s = d.style;
    const Frame f = frameOf(s);
    MeshBuilder b;
    const float noseY = f.shellTop - 0.12f;

    // Grille and exhaust tips on every car.
    b.setColor(kChrome).box({0.0f, noseY - 0.16f, f.hl - 0.02f}, {s.width * 0.42f, 0.12f, 0.04f});
    // Smaller than the chrome plate and 0.01 further forward, so the chrome shows as a rim around
    // it.
    b.setColor(kBlack).box({0.0f, noseY - 0.16f, f.hl - 0.01f}, {s.width * 0.36f, 0.07f, 0.04f});
    const engine::Quaternion alongZ = engine::Quaternion::euler(90.0f, 0.0f, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        // The cylinder's axis is y, so it is laid along z. Centred on the tail, half of its 0.18
        // length sticks out behind.
        b.setTransform(engine::Matrix4x4::translate({side * f.hw * 0.55f, s.groundClearance + 0.12f, -f.hl}) *
                       engine::Matrix4x4::rotate(alongZ));
        b.setColor(kChrome).cylinder(Vector3::zero(), 0.055f, 0.18f, 12);
    }
    b.setTransform(engine::Matrix4x4::identity());

    if (d.rollCage) {
        b.setColor(kBlack);
        // The hoops clear the roof, and their legs lean in 0.08 on each side between shell and
        // top.
        const float top = f.roof + 0.14f;
        for (const float z : {f.cabinBack + 0.1f, f.cabinFront - 0.35f}) {
            bar(b, {-f.hw + 0.12f, f.shellTop, z}, {-f.hw + 0.2f, top, z}, 0.07f);
            bar(b, {f.hw - 0.12f, f.shellTop, z}, {f.hw - 0.2f, top, z}, 0.07f);
            bar(b, {-f.hw + 0.2f, top, z}, {f.hw - 0.2f, top, z}, 0.07f);
        }
        for (const float side : {-1.0f, 1.0f}) {
            bar(b, {side * (f.hw - 0.2f), top, f.cabinBack + 0.1f},
                {side * (f.hw - 0.2f), top, f.cabinFront - 0.35f}, 0.07f);
            bar(b, {side * (f.hw - 0.12f), f.shellTop, f.cabinBack + 0.1f},
                {side * (f.hw - 0.1f), f.shellTop - 0.1f, -f.hl + 0.1f}, 0.06f);
        }
    }
    if (d.bullBar) {
        b.setColor(kChrome);
        const float z = f.hl + 0.14f;
        const float low = s.groundClearance + 0.05f;
        for (const float x : {-0.5f, 0.5f}) {
            bar(b, {x * s.width * 0.7f, low, f.hl - 0.05f}, {x * s.width * 0.7f, noseY + 0.1f, z}, 0.08f);
        }
        bar(b, {-s.width * 0.4f, noseY + 0.1f, z}, {s.width * 0.4f, noseY + 0.1f, z}, 0.08f);
        bar(b, {-s.width * 0.4f, low + 0.2f, z}, {s.width * 0.4f, low + 0.2f, z}, 0.08f);
    }
    if (d.roofLights) {
        // Its front face is at cabinFront - 0.49, exactly where the backs of the lenses from
        // `lamps` begin.
        b.setColor(kBlack).box({0.0f, f.roof + 0.06f, f.cabinFront - 0.55f}, {s.width * 0.7f, 0.08f, 0.12f});
    }
    if (d.bonnetScoop) {
        b.setColor(kBlack).wedge({0.0f, f.shellTop - 0.02f, f.hl * 0.45f}, {0.6f, 0.14f, 0.7f});
        b.setColor(kChrome).box({0.0f, f.shellTop + 0.02f, f.hl * 0.45f + 0.36f}, {0.5f, 0.07f, 0.03f});
    }
    if (d.bigWing) {
        b.setColor(kBlack);
        for (const float side : {-1.0f, 1.0f}) {
            b.box({side * (f.hw - 0.35f), f.shellTop + 0.2f, -f.hl + 0.3f}, {0.06f, 0.4f, 0.2f});
            b.box({side * (f.hw - 0.06f), f.shellTop + 0.38f, -f.hl + 0.25f}, {0.04f, 0.22f, 0.5f});
        }
        // The blade's underside is 0.005 below the post tops and its ends stop inside the end
        // plates, so no gap shows at the joints.
        b.setColor(s.accent).box({0.0f, f.shellTop + 0.42f, -f.hl + 0.25f}, {s.width - 0.1f, 0.05f, 0.46f});
    }
    if (d.sidePipes) {
        for (const float side : {-1.0f, 1.0f}) {
            b.setTransform(
                engine::Matrix4x4::translate({side * (f.hw + 0.06f), s.groundClearance + 0.1f, 0.0f}) *
                engine::Matrix4x4::rotate(alongZ));
            // Each end stops 0.2 wheel radii short of the tyre: a 2.6 wheelbase with 0.4 wheels
            // gives a 1.64 pipe and 0.08 of clearance.
            b.setColor(kChrome).cylinder(Vector3::zero(), 0.07f, s.wheelBase - s.wheelRadius * 2.4f, 14);
        }
        b.setTransform(engine::Matrix4x4::identity());
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> CarLooks::decals(const CarDesign& d) {
    const auto& s = d.style;
    const Frame f = frameOf(s);
    MeshBuilder b;
    const float sill = s.groundClearance + 0.22f;
    for (const float side : {-1.0f, 1.0f}) {
        // Layers step outwards so that none share a surface: the stripe's outer face is 0.010
        // beyond the half width, the roundel's 0.017 and the digit's 0.026.
        const float x = side * (f.hw + 0.004f);
        // A stripe along the flank and a kick up behind the front wheel.
        b.setColor(d.decal).box({x, sill, 0.0f}, {0.012f, 0.07f, s.length * 0.8f});
        b.box({x, sill + 0.1f, s.wheelBase * 0.5f - s.wheelRadius - 0.25f}, {0.012f, 0.2f, 0.06f});
        // Zero or a negative number leaves the doors without a roundel.
        if (d.number > 0) {
            const Vector3 c{side * (f.hw + 0.012f), (sill + f.shellTop) * 0.5f + 0.04f, 0.0f};
            // Turns the cylinder's axis from y to x, so its flat face looks out from the door.
            b.setTransform(engine::Matrix4x4::translate(c) *
                           engine::Matrix4x4::rotate(engine::Quaternion::euler(0.0f, 0.0f, 90.0f)));
            b.setColor(kRoundel).cylinder(Vector3::zero(), 0.24f, 0.01f, 24);
            b.setTransform(engine::Matrix4x4::identity());
            b.setColor(kNumber);
            digit(b, d.number, {side * (f.hw + 0.02f), c.y, c.z}, side, 0.26f);
        }
    }
    // Bonnet flash: a chevron pointing forward.
    b.setColor(d.decal);
    const float y = f.shellTop - 0.05f;
    for (const float side : {-1.0f, 1.0f}) {
        bar(b, {side * 0.45f, y, f.hl * 0.35f}, {0.0f, y + 0.03f, f.hl * 0.75f}, 0.05f);
    }
    return b.build();
}

// Kept apart from the trim because the lenses need an unlit material, while the housings are
// shaded.
std::shared_ptr<engine::Mesh> CarLooks::lamps(const CarDesign& d) {
    const auto& s = d.style;
    const Frame f = frameOf(s);
    MeshBuilder b;
    for (const float side : {-1.0f, 1.0f}) {
        b.setColor(kHeadlamp).box({side * (f.hw - 0.3f), f.shellTop - 0.22f, f.hl - 0.05f},
                                  {0.3f, 0.07f, 0.02f});
        b.setColor(kTaillamp).box({side * (f.hw - 0.28f), f.shellTop - 0.1f, -f.hl + 0.0f},
                                  {0.3f, 0.07f, 0.02f});
    }
    if (d.roofLights) {
        b.setColor(kSpotlamp);
        for (int i = 0; i < 4; ++i) {
            // Spaces four lenses evenly about the centre line: for a width of 2, at x -0.48,
            // -0.16, 0.16 and 0.48.
            const float x = (static_cast<float>(i) - 1.5f) * s.width * 0.16f;
            b.box({x, f.roof + 0.07f, f.cabinFront - 0.48f}, {0.12f, 0.06f, 0.02f});
        }
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> CarLooks::wreck(const CarDesign& d) {
    // Works on a copy, so the design keeps its own paint and shape.
    engine::CarBuilder::Style burnt = d.style;
    burnt.paint = Color::fromRgba8(104, 86, 74);
    burnt.accent = Color::fromRgba8(60, 54, 50);
    // Shrinks just the part above the clearance, so the underside stays put: clearance 0.3 and
    // height 1.5 give 1.26.
    burnt.height = burnt.groundClearance + (burnt.height - burnt.groundClearance) * 0.8f;
    burnt.spoiler = false;
    return engine::CarBuilder::body(burnt);
}

} // namespace game
