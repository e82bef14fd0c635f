#include "game/scenes/menu/MenuWorldBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/gameplay/RotorSpin.h"

#include <array>
#include <cmath>
#include <memory>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr Vector3 kFerrisAt{-34.0f, 13.0f, -52.0f};
constexpr float kWheelRadius = 11.0f;
constexpr int kCabins = 12;
constexpr Vector3 kLoopAt{20.0f, 0.0f, -46.0f};
constexpr float kLoopRadius = 8.0f;
constexpr float kSkylineRadius = 150.0f;
constexpr int kTowers = 40;

std::shared_ptr<engine::Material> painted() {
    auto m = std::make_shared<engine::Material>(engine::Material::Shader::Lit, Color::white());
    m->setFloat("_Glossiness", 0.35f);
    return m;
}

void show(Entity& parent, const char* name, const MeshBuilder& mesh, Vector3 at = {}) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(at);
    go.addComponent<engine::MeshRenderer>(mesh.build(), painted(), true);
}

// Kickers and a long launch ramp in the park's colours, between the podium and the loop.
void ramps(Entity& world) {
    MeshBuilder b;
    b.setColor(Color::fromRgba8(255, 196, 40)).wedge({-4.0f, 1.0f, -28.0f}, {6.0f, 2.0f, 7.0f});
    b.setColor(Color::fromRgba8(232, 50, 46)).wedge({6.0f, 2.0f, -34.0f}, {6.0f, 4.0f, 10.0f});
    b.setColor(Color::fromRgba8(46, 139, 255)).wedge({-12.0f, 1.5f, -38.0f}, {7.0f, 3.0f, 9.0f});
    b.setColor(Color::fromRgba8(60, 60, 72)).box({6.0f, 0.1f, -42.0f}, {8.0f, 0.2f, 14.0f});
    show(world, "Ramps", b);
}

// A loop the cars would drive through along z, standing on a pad with striped posts.
void loop(Entity& world) {
    MeshBuilder b;
    b.setColor(Color::fromRgba8(255, 148, 24))
        .torus({0.0f, kLoopRadius + 0.5f, 0.0f}, kLoopRadius, 0.55f, 0.0f, 360.0f, 48, 10);
    b.setColor(Color::fromRgba8(60, 60, 72)).box({0.0f, 0.1f, 0.0f}, {6.0f, 0.2f, 20.0f});
    for (const float side : {-1.0f, 1.0f}) {
        b.setColor(Color::white()).box({side * 3.5f, 1.5f, 0.0f}, {0.4f, 3.0f, 0.4f});
    }
    show(world, "Loop", b, kLoopAt);
}

// A thin bar from the hub out to `rim`, in the wheel's y-z plane.
std::array<Vector3, 8> spoke(Vector3 rim) {
    const Vector3 across = Vector3{0.0f, -rim.z, rim.y}.normalized() * 0.08f;
    std::array<Vector3, 8> c{};
    for (int i = 0; i < 8; ++i) {
        const Vector3 along = (i & 2) != 0 ? rim : Vector3::zero();
        const Vector3 side = (i & 1) != 0 ? across : -across;
        const Vector3 depth{(i & 4) != 0 ? 0.08f : -0.08f, 0.0f, 0.0f};
        c[static_cast<std::size_t>(i)] = along + side + depth;
    }
    return c;
}

// A wheel of spokes and cabins turning slowly on an A-frame, facing the stage.
void ferrisWheel(Entity& world) {
    Entity& site = world.createChild("FerrisWheel");
    site.transform().setLocalPosition(kFerrisAt);
    // Face the stage: the wheel's ring is built in the y-z plane.
    site.transform().setLocalRotation(engine::Quaternion::euler(0.0f, 60.0f, 0.0f));
    MeshBuilder frame;
    frame.setColor(Color::fromRgba8(220, 220, 230));
    for (const float side : {-1.2f, 1.2f}) {
        for (const float lean : {-1.0f, 1.0f}) {
            std::array<Vector3, 8> leg{};
            for (int i = 0; i < 8; ++i) {
                const bool top = (i & 2) != 0;
                const float x = side + ((i & 1) ? 0.15f : -0.15f);
                const float z = (top ? 0.0f : lean * 6.0f) + ((i & 4) ? 0.25f : -0.25f);
                leg[static_cast<std::size_t>(i)] = {x, top ? 0.0f : -kFerrisAt.y, z};
            }
            frame.hexahedron(leg);
        }
    }
    show(site, "Frame", frame);

    Entity& wheel = site.createChild("Wheel");
    auto& spin = wheel.addComponent<RotorSpin>();
    spin.axis = Vector3::right();
    spin.degreesPerSecond = 8.0f;
    MeshBuilder w;
    w.setColor(Color::fromRgba8(255, 214, 74)).torus({}, kWheelRadius, 0.25f, 0.0f, 360.0f, 64, 6);
    w.setColor(Color::fromRgba8(255, 214, 74)).torus({}, kWheelRadius * 0.35f, 0.15f, 0.0f, 360.0f, 32, 6);
    for (int i = 0; i < kCabins; ++i) {
        const float a = static_cast<float>(i) * 2.0f * engine::math::kPi / static_cast<float>(kCabins);
        const Vector3 rim{0.0f, std::sin(a) * kWheelRadius, std::cos(a) * kWheelRadius};
        // A spoke from the hub to the rim, then a cabin hanging at the rim.
        w.setColor(Color::fromRgba8(240, 240, 245)).hexahedron(spoke(rim));
        const Color cabin = i % 2 == 0 ? Color::fromRgba8(46, 139, 255) : Color::fromRgba8(232, 50, 46);
        w.setColor(cabin).box(rim + Vector3{0.0f, -0.9f, 0.0f}, {1.4f, 1.2f, 1.2f});
    }
    wheel.addComponent<engine::MeshRenderer>(w.build(), painted(), true);
}

// Towers on a ring far out, their heights and shades from a fixed pattern so every start looks alike.
void skyline(Entity& world) {
    MeshBuilder b;
    for (int i = 0; i < kTowers; ++i) {
        const float a = static_cast<float>(i) * 2.0f * engine::math::kPi / static_cast<float>(kTowers);
        const float height = 18.0f + static_cast<float>((i * 37) % 11) * 5.0f;
        const float width = 8.0f + static_cast<float>((i * 13) % 5) * 2.0f;
        const float shade = 0.35f + static_cast<float>((i * 7) % 4) * 0.08f;
        b.setColor(Color{shade, shade * 0.95f, shade * 1.15f, 1.0f})
            .box({std::sin(a) * kSkylineRadius, height * 0.5f, std::cos(a) * kSkylineRadius},
                 {width, height, width});
    }
    show(world, "Skyline", b);
}

} // namespace

IntroductoryVideoBuilder::Landmarks MenuWorldBuilder::build(engine::Scene& scene) {
    Entity& world = scene.createObject("MenuWorld");
    ramps(world);
    loop(world);
    ferrisWheel(world);
    skyline(world);
    IntroductoryVideoBuilder::Landmarks at;
    at.ferrisWheel = kFerrisAt;
    at.track = kLoopAt + Vector3{-8.0f, 3.0f, 6.0f};
    at.car = {0.0f, 0.8f, 0.0f};
    return at;
}

} // namespace game
