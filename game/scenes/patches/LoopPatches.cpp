#include "game/scenes/patches/LoopPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/scenes/patches/LoopGate.h"
#include "game/scenes/patches/PatchKit.h"

#include <cmath>

namespace game {

using engine::Entity;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRunIn = 12.0f;
constexpr float kHalfWidth = 3.0f;
constexpr int kSegmentsPerQuarter = 16;

Vector3 onLoop(float degrees) {
    const float a = degrees * engine::math::kDeg2Rad;
    const float r = LoopPatches::kRadius;
    return {0.0f, r - r * std::cos(a), r * std::sin(a)};
}

// One arc of the driven surface as a triangle strip; the collider is double sided, so the winding
// does not matter to the car.
engine::MeshCollider& arc(Entity& piece, const char* name, float fromDeg, float toDeg) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    for (int k = 0; k <= kSegmentsPerQuarter * 2; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(kSegmentsPerQuarter * 2);
        const Vector3 c = onLoop(fromDeg + (toDeg - fromDeg) * t);
        v.push_back({-kHalfWidth, c.y, c.z});
        v.push_back({kHalfWidth, c.y, c.z});
    }
    for (std::uint32_t i = 0; i + 2 < v.size(); i += 2) {
        idx.insert(idx.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
    }
    auto& col = piece.createChild(name).addComponent<engine::MeshCollider>();
    col.setMesh(std::move(v), std::move(idx));
    return col;
}
} // namespace

PatchInfo LoopPatches::placeholder() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + 2.0f * kRadius + 0.5f,
                       2.0f * (kRunIn + kRadius)};
    return {"Loop", size, [size] {
                auto p = Entity::create("Loop");
                const float base = -size.y * 0.5f;
                const float d = PatchKit::deckY(size.y);
                const float e = size.z * 0.5f;
                PatchKit::road(*p, {{-e, d}, {e, d}}, base);
                PatchKit::scenery(*p, base, -e, e, 31u);
                Entity& generated = p->createChild("Generated");
                generated.addComponent<LevelRuntimeGenerator>();
                Entity& slot = generated.createChild("LoopSlot");
                slot.transform().setLocalPosition({0.0f, d, 0.0f});
                slot.createChild(kPieceName);
                return p;
            }};
}

PatchInfo LoopPatches::piece() {
    const Vector3 size{2.0f * kHalfWidth, 2.0f * kRadius, 2.0f * kRadius};
    return {kPieceName, size, [] {
                auto p = Entity::create(kPieceName);
                MeshBuilder deck;
                const std::vector<Vector2> profile{
                    {kHalfWidth, -0.35f}, {kHalfWidth, 0.0f}, {-kHalfWidth, 0.0f}, {-kHalfWidth, -0.35f}};
                std::vector<MeshBuilder::PathPoint> path;
                for (int k = 0; k <= kSegmentsPerQuarter * 4; ++k) {
                    const float deg =
                        360.0f * static_cast<float>(k) / static_cast<float>(kSegmentsPerQuarter * 4);
                    const Vector3 c = onLoop(deg);
                    // Up for the road is towards the loop's centre.
                    const Vector3 up{0.0f, kRadius - c.y, -c.z};
                    path.push_back({c, up / kRadius});
                }
                deck.extrude(profile, true, path, false, false);
                PatchKit::visual(*p, "LoopDeck", deck.build(), PatchKit::Paint::Blue);
                MeshBuilder stripes;
                stripes.setColor(engine::Color::fromRgba8(255, 215, 40));
                const std::vector<Vector2> line{{0.25f, 0.02f}, {-0.25f, 0.02f}};
                stripes.extrude(line, false, path, false, false);
                PatchKit::visual(*p, "LoopLine", stripes.build(), PatchKit::Paint::Kerb);
                MeshBuilder legs;
                for (const float side : {-1.0f, 1.0f}) {
                    legs.box({side * (kHalfWidth + 0.6f), kRadius, 0.0f}, {0.5f, 2.0f * kRadius, 0.5f});
                    legs.box({side * (kHalfWidth + 0.3f), kRadius, 0.0f}, {0.9f, 0.4f, 0.4f});
                }
                PatchKit::visual(*p, "LoopLegs", legs.build(), PatchKit::Paint::Red);

                auto& entry = arc(*p, "LoopEntry", 0.0f, 90.0f);
                arc(*p, "LoopTop", 90.0f, 270.0f);
                auto& exit = arc(*p, "LoopExit", 270.0f, 360.0f);
                exit.setEnabled(false);
                Entity& gate = p->createChild("LoopGate");
                gate.transform().setLocalPosition({0.0f, 2.0f * kRadius - 1.5f, 0.0f});
                auto& trigger = gate.addComponent<engine::BoxCollider>();
                trigger.setSize({2.0f * kHalfWidth, 3.0f, 3.0f});
                trigger.setIsTrigger(true);
                auto& g = gate.addComponent<LoopGate>();
                g.entry = &entry;
                g.exit = &exit;
                return p;
            }};
}

} // namespace game
