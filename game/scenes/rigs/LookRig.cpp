/*
 * Lays out a drive along +z for looking at, out of meshes, sprites, text and particles, without
 * adding a collider or rigid body of its own. The car is moved by LookCarMotion, which gets the
 * same ramp constants that shape the ramp mesh, so the two must keep sharing them. The scenery is
 * built first, then the car, and last the chase camera, which needs the car as its target.
 */
#include "game/scenes/rigs/LookRig.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CarBuilder.h"
#include "engine/render/ChaseCamera.h"
#include "engine/render/Daylight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LookCarMotion.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RigEffects.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float kRoadWidth = 9.0f;
constexpr float kRoadPiece = 10.0f;
// 34 pieces of 10 m make 340 m of road, from z = -20 to z = 320.
constexpr int kRoadPieces = 34;
// The ramp climbs 3.5 m over the 12 m from z = 40 to z = 52, a slope of about 16 degrees.
constexpr float kRampStart = 40.0f;
constexpr float kRampEnd = 52.0f;
constexpr float kRampHeight = 3.5f;

// Each call makes a new material, so callers that draw many objects alike make one first and share
// it.
std::shared_ptr<Material> litMaterial(Color c, std::shared_ptr<Texture> texture = nullptr,
                                      float tiling = 1.0f) {
    auto m = std::make_shared<Material>(Material::Shader::Lit, c);
    m->setMainTexture(std::move(texture));
    m->setTextureScale({tiling, tiling});
    return m;
}

// The mesh and material are shared pointers, so many objects can show one mesh; the position goes
// on the object and not into the vertices.
Entity& staticMesh(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                   std::shared_ptr<Material> material, Vector3 position, float yaw = 0.0f) {
    Entity& go = scene.createObject(name);
    go.transform().setPositionAndRotation(position, Quaternion::euler(0.0f, yaw, 0.0f));
    go.addComponent<MeshRenderer>(std::move(mesh), std::move(material), true);
    return go;
}

void buildWorld(Scene& scene) {
    staticMesh(scene, "Ground", MeshBuilder().plane({}, {8000.0f, 8000.0f}).build(),
               litMaterial(Color::white(), ProceduralTextures::grass(), 0.5f), {0.0f, 0.0f, 0.0f});

    const auto road = litMaterial(Color::white(), ProceduralTextures::asphalt(), 0.25f);
    const auto paint = litMaterial(Color::fromRgba8(235, 235, 228));
    // Layers are stacked to keep surfaces from flickering through each other: the road's top is at
    // y = 0.04, above the ground at 0, and the paint fills 0.04 to 0.05.
    const auto roadMesh = MeshBuilder().box({0.0f, 0.02f, 0.0f}, {kRoadWidth, 0.04f, kRoadPiece}).build();
    const auto lineMesh = MeshBuilder().box({0.0f, 0.045f, 0.0f}, {0.25f, 0.01f, kRoadPiece}).build();
    // A dash covers 4 m of its 10 m piece, which leaves gaps of 6 m.
    const auto dashMesh = MeshBuilder().box({0.0f, 0.045f, 0.0f}, {0.2f, 0.01f, kRoadPiece * 0.4f}).build();
    for (int i = 0; i < kRoadPieces; ++i) {
        // The half piece turns an index into a centre: piece 0 sits at z = -15 and covers -20 to
        // -10, where piece 1 takes over without a gap.
        const float z = -20.0f + kRoadPiece * (static_cast<float>(i) + 0.5f);
        staticMesh(scene, "Road", roadMesh, road, {0.0f, 0.0f, z});
        // The edge lines lie 0.4 m inside the road's edges, at x = -4.1 and x = 4.1.
        staticMesh(scene, "Line", lineMesh, paint, {-kRoadWidth * 0.5f + 0.4f, 0.0f, z});
        staticMesh(scene, "Line", lineMesh, paint, {kRoadWidth * 0.5f - 0.4f, 0.0f, z});
        staticMesh(scene, "Dash", dashMesh, paint, {0.0f, 0.0f, z});
    }

    // The jump: a striped ramp, with a concrete landing pad after the gap.
    staticMesh(scene, "Ramp",
               MeshBuilder()
                   .wedge({0.0f, kRampHeight * 0.5f, 0.0f}, {6.0f, kRampHeight, kRampEnd - kRampStart})
                   .build(),
               litMaterial(Color::white(), ProceduralTextures::hazardStripes(), 0.5f),
               {0.0f, 0.0f, (kRampStart + kRampEnd) * 0.5f});
    // The pad covers z = 77 to 107, 25 m past the ramp's lip at 52. Its top at y = 0.1 lies above
    // the road and its paint, so it hides them.
    staticMesh(scene, "LandingPad", MeshBuilder().box({0.0f, 0.05f, 0.0f}, {10.0f, 0.1f, 30.0f}).build(),
               litMaterial(Color::white(), ProceduralTextures::concrete(), 0.3f), {0.0f, 0.0f, 92.0f});

    // A loop further down the road, and rows of cones and trees to give the eye scale.
    MeshBuilder loop;
    loop.setColor(Color::fromRgba8(60, 120, 210));
    // Cross-section of the loop's track, 6 m wide and 0.3 m thick. Its top edge is at y = 0, so
    // the path runs along the driving surface and the thickness hangs below it.
    const std::vector<Vector2> deck{{-3.0f, -0.3f}, {3.0f, -0.3f}, {3.0f, 0.0f}, {-3.0f, 0.0f}};
    loop.extrude(deck, true, MeshBuilder::loopPath(9.0f, 7.0f, 64), false, false);
    staticMesh(scene, "Loop", loop.build(), litMaterial(Color::white()), {-12.0f, 0.0f, 170.0f});

    // A colour applies to the shapes added after it. The white band is 1 cm wider in radius than
    // the orange body, since at the same radius the two surfaces would coincide.
    const auto coneMesh = MeshBuilder()
                              .setColor(Color::fromRgba8(250, 110, 20))
                              .cylinder({0.0f, 0.35f, 0.0f}, 0.22f, 0.7f, 10)
                              .setColor(Color::white())
                              .cylinder({0.0f, 0.45f, 0.0f}, 0.23f, 0.12f, 10)
                              .build();
    const auto coneMaterial = litMaterial(Color::white());
    // Cones stand every 5 m from z = -10 to z = 285, at x = 5.3 on both sides, 0.8 m off the
    // road's edge.
    for (int i = 0; i < 60; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            staticMesh(scene, "Cone", coneMesh, coneMaterial,
                       {side * (kRoadWidth * 0.5f + 0.8f), 0.0f, -10.0f + 5.0f * static_cast<float>(i)});
        }
    }
    const auto trunk = MeshBuilder().cylinder({0.0f, 1.5f, 0.0f}, 0.25f, 3.0f, 8).build();
    // The crown spans y = 2.2 to 6.2 and so swallows the top 0.8 m of the 3 m trunk. Both meshes
    // have their origin at the tree's foot, which lets them share one position below.
    const auto crown = MeshBuilder().sphere({0.0f, 4.2f, 0.0f}, 2.0f, 12, 8).build();
    const auto bark = litMaterial(Color::fromRgba8(110, 80, 55));
    const auto leaves = litMaterial(Color::fromRgba8(60, 125, 55));
    for (int i = 0; i < 48; ++i) {
        // Even trees go left and odd ones right, 14 to 44 m from the middle of the road. Tree 5,
        // for example: 36.5 wraps to 6.5, so it stands at x = 20.5 and z = 22.5.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // A fixed scatter so the picture is the same every run.
        const float x = side * (14.0f + std::fmod(static_cast<float>(i) * 7.3f, 30.0f));
        const float z = -10.0f + static_cast<float>(i) * 6.5f;
        staticMesh(scene, "Trunk", trunk, bark, {x, 0.0f, z});
        staticMesh(scene, "Crown", crown, leaves, {x, 0.0f, z});
    }
}

// A gantry over the road before the ramp: posts, a banner with 3D text, bunting and two flags.
void buildGantry(Scene& scene, float z) {
    const auto steel = litMaterial(Color::fromRgba8(90, 94, 100));
    // 5.7 m puts the posts outside both the road's edge at 4.5 and the cones at 5.3.
    const float halfSpan = kRoadWidth * 0.5f + 1.2f;
    const auto post = MeshBuilder().box({0.0f, 3.5f, 0.0f}, {0.3f, 7.0f, 0.3f}).build();
    for (const float side : {-1.0f, 1.0f}) {
        staticMesh(scene, "GantryPost", post, steel, {side * halfSpan, 0.0f, z});
    }
    // The beam is 11.7 m wide, so its ends are flush with the outer faces of the 0.3 m posts.
    staticMesh(scene, "GantryBeam",
               MeshBuilder().box({0.0f, 0.0f, 0.0f}, {halfSpan * 2.0f + 0.3f, 1.4f, 0.2f}).build(),
               litMaterial(Color::fromRgba8(20, 60, 140)), {0.0f, 6.6f, z});

    Entity& title = scene.createObject("GantryTitle");
    // The beam's near face is 0.1 m in front of its centre; the text floats 2 cm before that, on
    // the side the car comes from, or the beam would cover it.
    title.transform().setPosition({0.0f, 6.6f, z - 0.12f});
    auto& text = title.addComponent<TextMesh>();
    text.text = "STUNT RAMP";
    text.fontStyle = FontAtlas::Style::Bold;
    text.characterSize = 1.1f;
    text.color = Color::fromRgba8(255, 214, 40);

    Entity& bunting = scene.createObject("Bunting");
    auto& line = bunting.addComponent<LineRenderer>();
    // The 17 points include both ends. The sine is 0 at the ends and 1 in the middle, so the line
    // hangs from y = 5.6 down to 5.0 at x = 0.
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float sag = 0.6f * std::sin(t * math::kPi);
        line.positions.push_back({-halfSpan + 2.0f * halfSpan * t, 5.6f - sag, z - 0.2f});
    }
    line.startWidth = 0.18f;
    line.endWidth = 0.18f;
    line.colorGradient.setKeys({{Color::fromRgba8(230, 40, 40), 0.0f},
                                {Color::fromRgba8(250, 210, 40), 0.5f},
                                {Color::fromRgba8(40, 110, 230), 1.0f}},
                               {});

    const auto flag = Sprite::whole(ProceduralTextures::checker(), 48.0f);
    for (const float side : {-1.0f, 1.0f}) {
        Entity& f = scene.createObject("Flag");
        // The flags stand 0.7 m outside the posts, and their centres are above the 7 m post tops.
        f.transform().setPosition({side * (halfSpan + 0.7f), 7.6f, z});
        f.addComponent<SpriteRenderer>().sprite = flag;
    }
}

// The burst belongs to the scene and not to the car, so it stays at the ramp's lip while the car
// flies on.
ParticleSystem& takeOffBurst(Scene& scene) {
    ParticleSystem& ps = rigfx::sparkBurst(scene);
    ps.transform().setPosition({0.0f, kRampHeight, kRampEnd});
    ps.looping = false;
    ps.duration = 0.5f;
    ps.bursts = {{0.0f, 90}};
    // The colour runs from white to orange over a particle's life. Alpha holds at 1 for the first
    // 60 percent and then fades to 0, so sparks don't vanish abruptly.
    ps.colorOverLifetime.setKeys({{Color::white(), 0.0f}, {Color::fromRgba8(255, 120, 40), 1.0f}},
                                 {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    return ps;
}

Entity& buildCar(Scene& scene) {
    const CarBuilder::Style style;
    Entity& car = scene.createObject("Car");
    car.addComponent<MeshRenderer>(CarBuilder::body(style), litMaterial(Color::white()));
    const auto wheelMesh = CarBuilder::wheel(style);
    const auto wheelMaterial = litMaterial(Color::white());
    auto& motion = car.addComponent<LookCarMotion>();
    // The motion must follow the ramp that is drawn; with other numbers the car would drive
    // through the wedge or above it.
    motion.rampStart = kRampStart;
    motion.rampEnd = kRampEnd;
    motion.rampHeight = kRampHeight;
    motion.wheelRadius = style.wheelRadius;
    // Start where the run starts, so the chase camera snaps behind the right spot.
    car.transform().setPosition({0.0f, 0.0f, motion.startZ});
    static constexpr const char* kWheelNames[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const auto positions = CarBuilder::wheelPositions(style);
    // The index ties together a wheel's name, its place and its slot in the motion, so the name
    // list has to keep the order of wheelPositions.
    for (int i = 0; i < 4; ++i) {
        Entity& w = car.createChild(kWheelNames[i]);
        w.transform().setLocalPosition(positions[i]);
        w.addComponent<MeshRenderer>(wheelMesh, wheelMaterial);
        motion.wheels[i] = &w;
    }
    // The dust trail is created on the car, unlike the burst, and starts low behind its origin.
    motion.dust = &rigfx::dustTrail(car, {0.0f, 0.25f, -1.6f}, 0.6f);
    motion.takeOffBurst = &takeOffBurst(scene);
    return car;
}

} // namespace

void LookRig::build(Scene& scene) {
    Daylight::build(scene);
    buildWorld(scene);
    // The gantry stands 16 m before the foot of the ramp.
    buildGantry(scene, 24.0f);
    Entity& car = buildCar(scene);

    Entity& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.fieldOfView = 55.0f;
    // The ground reaches 4 km each way from the origin; what lies beyond 800 m of the camera is
    // clipped.
    camera.farClipPlane = 800.0f;
    auto& chase = cam.addComponent<ChaseCamera>();
    chase.target = &car;
    // Snapping comes last because it places the camera from the target, which must be set and
    // already at its start position.
    chase.snap();
}

} // namespace game
