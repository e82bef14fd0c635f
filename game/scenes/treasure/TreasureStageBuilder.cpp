/*
 * Builds the chest, its stand and its camera from simple meshes far below the world, and recolours
 * that same chest later. The build hands the chest, its motion and the camera's ray to the reveal,
 * and leaves the chest and the camera object inactive. Painting finds the parts again by child
 * name and by their place under the hinge, so a part renamed or moved in one method must be
 * changed in the other too.
 */
#include "game/scenes/treasure/TreasureStageBuilder.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/rewards/CameraRaycast.h"
#include "game/rewards/ChestMotion.h"
#include "game/rewards/TreasureChest.h"
#include "game/rewards/TreasureReveal.h"

#include <memory>

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

// Far below every track and menu stage, so the stage camera sees the chest alone.
const Vector3 kStageAt{0.0f, -400.0f, 0.0f};
// Width, height and depth of the body. The chest's origin is the centre of the body's underside,
// so its top is at y 0.9, its front at z -0.5 and its back at z 0.5.
const Vector3 kBodySize{1.6f, 0.9f, 1.0f};
constexpr float kLidHeight = 0.45f;
constexpr Color kLockGold = Color::fromHex(0xFFD34AFF);
constexpr Color kBackdrop = Color::fromHex(0x1A0F33FF);
constexpr Color kStand = Color::fromHex(0x3B2A66FF);
constexpr Color kGoldGlow = Color::fromHex(0x5A3A00FF);
// The lid's wood a shade darker than the body's, so the two read apart.
constexpr float kLidShade = 0.8f;

// One material per part, so a kind's colours are set on the stage's chest without rebuilding it.
Entity& part(Entity& parent, const std::string& name, const MeshBuilder& mesh, Color colour,
             Vector3 at = {}) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(at);
    go.addComponent<engine::MeshRenderer>(
        mesh.build(), std::make_shared<engine::Material>(engine::Material::Shader::Lit, colour));
    return go;
}

MeshBuilder box(Vector3 centre, Vector3 size) {
    MeshBuilder b;
    // The mesh itself is white; the part's colour is set on its material, where it can be changed
    // later.
    b.setColor(Color::white()).box(centre, size);
    return b;
}

// Two bands round the body, or round the lid.
MeshBuilder bands(float height, float y) {
    MeshBuilder b;
    b.setColor(Color::white());
    for (const float x : {-0.5f, 0.5f}) {
        // The extra 0.04 makes each band stand 0.02 proud of the wood on every side it wraps, so
        // their faces never share a plane. Round the body a band is 0.94 high and 1.04 deep.
        b.box({x, y, 0.0f}, {0.14f, height + 0.04f, kBodySize.z + 0.04f});
    }
    return b;
}

} // namespace

// A part that is not found is skipped. The lock, the gold and the stand keep the colours they were
// built with.
void TreasureStageBuilder::paint(Entity& chest, const TreasureChest& kind) {
    if (Entity* p = chest.findChild("Body")) {
        p->getComponent<engine::MeshRenderer>()->material().setColor(kind.body);
    }
    if (Entity* p = chest.findChild("Hinge/Lid")) {
        // A body channel of 0.5 becomes 0.4 on the lid; alpha stays at 1.
        const Color lid{kind.body.r * kLidShade, kind.body.g * kLidShade, kind.body.b * kLidShade, 1.0f};
        p->getComponent<engine::MeshRenderer>()->material().setColor(lid);
    }
    for (const char* metal : {"Bands", "Hinge/LidBands"}) {
        if (Entity* p = chest.findChild(metal)) {
            p->getComponent<engine::MeshRenderer>()->material().setColor(kind.trim);
        }
    }
}

Entity& TreasureStageBuilder::build(engine::Scene& scene, TreasureReveal& reveal) {
    Entity& stage = scene.createObject("TreasureStage");
    stage.transform().setPosition(kStageAt);

    Entity& camGo = stage.createChild("TreasureCamera");
    // Looking 20 degrees down from 5.6 in front, the middle of the view has dropped about 2.04
    // when it reaches the chest, to y 0.56 in the upper half of the body.
    camGo.transform().setLocalPosition({0.0f, 2.6f, -5.6f});
    camGo.transform().setLocalRotation(engine::Quaternion::euler(20.0f, 0.0f, 0.0f));
    auto& cam = camGo.addComponent<engine::Camera>();
    cam.depth = 30.0f;
    cam.clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam.backgroundColor = kBackdrop;
    cam.fieldOfView = 45.0f;
    // The stage lies 400 below the origin, so a reach of 40 ends long before anything near it.
    cam.farClipPlane = 40.0f;
    auto& ray = camGo.addComponent<CameraRaycast>();
    ray.cam = &cam;
    ray.treasureManager = &reveal;
    ray.setEnabled(false);

    // A low round stand under the chest, so it sits on something.
    MeshBuilder stand;
    // Centred at -0.12 and 0.24 high, the stand has its top at y 0, exactly where the body begins.
    stand.setColor(Color::white()).cylinder({0, -0.12f, 0}, 1.5f, 0.24f, 32);
    part(stage, "Stand", stand, kStand);

    Entity& chest = stage.createChild("Chest");
    // Body, bands and lid stay white until paint gives them a kind's colours.
    part(chest, "Body", box({0, kBodySize.y * 0.5f, 0}, kBodySize), Color::white());
    part(chest, "Bands", bands(kBodySize.y, kBodySize.y * 0.5f), Color::white());
    // The lock's back face touches the body's front at z -0.5. It spans y 0.63 to 0.93, so it
    // crosses the seam at 0.9 and overlaps the lid a little.
    part(chest, "Lock", box({0, kBodySize.y - 0.12f, -kBodySize.z * 0.5f - 0.04f}, {0.26f, 0.3f, 0.08f}),
         kLockGold);
    // Gold heaped inside, hidden by the closed lid and shining once it opens.
    MeshBuilder gold;
    // The body is a closed box, so the gold lies on its top: a thin sheet from y 0.90 to 0.92, and
    // spheres that reach 1.07, well under the closed lid's top at 1.35.
    gold.setColor(Color::white())
        .box({0, kBodySize.y + 0.01f, 0}, {kBodySize.x - 0.16f, 0.02f, kBodySize.z - 0.16f});
    for (const float x : {-0.45f, -0.15f, 0.2f, 0.5f}) {
        gold.sphere({x, kBodySize.y + 0.03f, x * 0.3f - 0.05f}, 0.14f, 12, 8);
    }
    part(chest, "Gold", gold, kLockGold)
        .getComponent<engine::MeshRenderer>()
        ->material()
        .setEmission(kGoldGlow);
    // The lid turns about its back edge.
    Entity& hinge = chest.createChild("Hinge");
    // Since the hinge sits at the body's upper back edge, everything under it is shifted by half
    // the depth towards the front to cover the body when closed.
    hinge.transform().setLocalPosition({0, kBodySize.y, kBodySize.z * 0.5f});
    part(hinge, "Lid",
         box({0, kLidHeight * 0.5f, -kBodySize.z * 0.5f}, {kBodySize.x, kLidHeight, kBodySize.z}),
         Color::white());
    part(hinge, "LidBands", bands(kLidHeight, kLidHeight * 0.5f), Color::white())
        .transform()
        .setLocalPosition({0, 0, -kBodySize.z * 0.5f});
    // The hit box hangs from the chest and not from the hinge, so it stays put while the lid
    // turns. It covers body and closed lid together, 1.35 high around y 0.675.
    Entity& hit = chest.createChild(CameraRaycast::kChestName);
    hit.transform().setLocalPosition({0, (kBodySize.y + kLidHeight) * 0.5f, 0});
    hit.addComponent<engine::BoxCollider>().setSize({kBodySize.x, kBodySize.y + kLidHeight, kBodySize.z});
    auto& motion = chest.addComponent<ChestMotion>();
    motion.lid = &hinge;
    chest.setActive(false);

    reveal.Chest = &chest;
    reveal.ChestAnimator = &motion;
    reveal.cameraRay = &ray;
    // The ray is now off twice over, as a disabled component on an inactive object, so both must
    // be switched on before it can run.
    camGo.setActive(false);
    return stage;
}

} // namespace game
