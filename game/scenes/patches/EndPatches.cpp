/*
 * Builds the first and last patch of a track from road, scenery, markers and a gantry. Each public
 * method returns a name, a size and a function, and the entities are created when that function is
 * called. A patch is centred on its origin and driven towards +z, so the near end is at -e and the
 * far end at e. Markers are empty children found by the names in the header.
 */
#include "game/scenes/patches/EndPatches.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TextMesh.h"
#include "game/level/LevelEndTrigger.h"
#include "game/scenes/patches/PatchKit.h"

namespace game {

using engine::Color;
using engine::Entity;
using engine::MeshBuilder;
using engine::Vector3;

namespace {
constexpr float kPadLength = 30.0f;
constexpr float kFinishLength = 60.0f;
// The finish line sits this far into the patch; the rest is run-off to stop in.
constexpr float kLineAt = -20.0f;

void gantry(Entity& p, float d, float z, const char* title) {
    // The posts stand 1.2 outside the road edge, with their centre at half their height so that
    // their feet are on the deck. The beam is as wide as the posts' outer faces. The title sits at
    // z - 0.2, just ahead of the beam's near face at z - 0.15, so a coming car can read it.
    const float span = PatchKit::kRoadWidth * 0.5f + 1.2f;
    MeshBuilder posts;
    for (const float side : {-1.0f, 1.0f}) {
        posts.box({side * span, d + 3.5f, z}, {0.4f, 7.0f, 0.4f});
    }
    PatchKit::visual(p, "GantryPosts", posts.build(), PatchKit::Paint::Steel);
    PatchKit::visual(p, "GantryBeam", MeshBuilder().box({}, {span * 2.0f + 0.4f, 1.5f, 0.3f}).build(),
                     PatchKit::Paint::Blue, {0.0f, d + 6.6f, z});
    Entity& text = p.createChild("GantryTitle");
    text.transform().setLocalPosition({0.0f, d + 6.6f, z - 0.2f});
    auto& t = text.addComponent<engine::TextMesh>();
    t.text = title;
    t.fontStyle = engine::FontAtlas::Style::Bold;
    t.characterSize = 1.1f;
    t.color = Color::fromRgba8(255, 214, 40);
}

Entity& fireworks(Entity& p, Vector3 at) {
    Entity& go = p.createChild(EndPatches::kFireworks);
    go.transform().setLocalPosition(at);
    go.transform().setLocalRotation(engine::Quaternion::euler(-90.0f, 0.0f, 0.0f));
    auto& ps = go.addComponent<engine::ParticleSystem>();
    ps.shape = engine::ParticleSystem::Shape::Sphere;
    ps.shapeRadius = 3.0f;
    // With no steady rate, the particles come from the three bursts of 120. The last burst is at
    // 1.2 s and a particle lives 2.0 s at most, so one round is over after 3.2 s.
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 120}, {0.6f, 120}, {1.2f, 120}};
    ps.startLifetime = {1.0f, 2.0f};
    ps.startSpeed = {6.0f, 14.0f};
    ps.startSize = {0.2f, 0.45f};
    ps.startColor = Color::fromRgba8(255, 120, 200);
    ps.gravityModifier = 0.4f;
    ps.simulationSpace = engine::ParticleSystem::Space::World;
    ps.colorOverLifetime.setKeys(
        {{Color::fromRgba8(255, 240, 120), 0.0f}, {Color::fromRgba8(90, 180, 255), 1.0f}},
        {{1.0f, 0.0f}, {1.0f, 0.7f}, {0.0f, 1.0f}});
    auto glow = std::make_shared<engine::Material>(engine::Material::Shader::Particle);
    glow->setMainTexture(engine::ProceduralTextures::softDot());
    glow->setBlend(engine::Material::Blend::Additive);
    glow->setDoubleSided(true);
    ps.material = glow;
    // Shown when the level is won.
    go.setActive(false);
    return go;
}
} // namespace

PatchInfo EndPatches::startPad() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kPadLength};
    // `size` is captured by value because the builder runs after this method has returned.
    return {"StartPad", size, [size] {
                auto p = Entity::create("StartPad");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base);
                // The helipad: a yellow ring with an "H" the helicopter sets the car down on.
                MeshBuilder pad;
                // The disc fills d to d + 0.02 and the letter's bars d + 0.02 to d + 0.04, so the
                // white lies on the yellow and does not share its surface. The -4.0 here repeats
                // kLandingZ: move the two together, or the markers leave the pad.
                pad.cylinder({0.0f, d + 0.01f, -4.0f}, 3.4f, 0.02f, 32);
                PatchKit::visual(*p, "Helipad", pad.build(), PatchKit::Paint::Yellow);
                MeshBuilder h;
                h.box({-1.0f, d + 0.03f, -4.0f}, {0.4f, 0.02f, 3.0f});
                h.box({1.0f, d + 0.03f, -4.0f}, {0.4f, 0.02f, 3.0f});
                h.box({0.0f, d + 0.03f, -4.0f}, {2.0f, 0.02f, 0.4f});
                PatchKit::visual(*p, "HelipadH", h.build(), PatchKit::Paint::White);
                PatchKit::visual(*p, "StartLine",
                                 MeshBuilder().box({}, {PatchKit::kRoadWidth, 0.02f, 0.8f}).build(),
                                 PatchKit::Paint::White, {0.0f, d + 0.01f, 6.0f});
                // Landing and start share one spot, so the car is set down where its run begins,
                // 10 units short of the start line at z = 6.
                p->createChild(kLanding).transform().setLocalPosition({0.0f, d, kLandingZ});
                p->createChild(kStart).transform().setLocalPosition({0.0f, d, kLandingZ});
                gantry(*p, d, 6.0f, "START");
                PatchKit::scenery(*p, base, -e, e, 3u);
                return p;
            }};
}

PatchInfo EndPatches::finish() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck, kFinishLength};
    return {"Finish", size, [size] {
                auto p = Entity::create("Finish");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                // Counts kLineAt in from the near end: with a length of 60 the line is at -30 + 20
                // = -10, which leaves 40 units of run-off.
                const float line = -e - kLineAt;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base);
                Entity& chequer = PatchKit::visual(
                    *p, "FinishLine", MeshBuilder().box({}, {PatchKit::kRoadWidth, 0.02f, 2.0f}).build(),
                    PatchKit::Paint::White, {0.0f, d + 0.01f, line});
                auto checker = std::make_shared<engine::Material>(engine::Material::Shader::Lit);
                checker->setMainTexture(engine::ProceduralTextures::checker());
                checker->setTextureScale({0.25f, 0.25f});
                chequer.getComponent<engine::MeshRenderer>()->setSharedMaterial(checker);
                gantry(*p, d, line, "FINISH");
                Entity& trigger = p->createChild(kFinishTrigger);
                trigger.setTag("CompleteTag");
                // The volume is 2.0 deep and centred 1.0 past the line, so its near face lies
                // exactly on the line. It reaches from the deck to 6.0 above it.
                trigger.transform().setLocalPosition({0.0f, d + 3.0f, line + 1.0f});
                auto& box = trigger.addComponent<engine::BoxCollider>();
                box.setSize({PatchKit::kRoadWidth, 6.0f, 2.0f});
                box.setIsTrigger(true);
                // Decides a race: the opponent's copy has the same line.
                trigger.addComponent<LevelEndTrigger>();
                p->createChild(kEnd).transform().setLocalPosition({0.0f, d, line});
                Entity& cam = p->createChild(kCamera);
                // The camera stands 14 to the side and 14 short of the line, so a yaw of -45
                // degrees points it at the middle of the line, and the 15 degrees of pitch tilt it
                // down to the road.
                cam.transform().setLocalPosition({14.0f, d + 6.0f, line - 14.0f});
                cam.transform().setLocalRotation(engine::Quaternion::euler(15.0f, -45.0f, 0.0f));
                fireworks(*p, {0.0f, d + 9.0f, line});
                // A wall at the far end stops a car that is still at full throttle.
                PatchKit::road(*p, {{e - 1.0f, d}, {e - 1.0f, d + 2.0f}, {e, d + 2.0f}}, base,
                               PatchKit::Paint::Stripes);
                PatchKit::scenery(*p, base, -e, e, 5u);
                return p;
            }};
}

} // namespace game
