#include "game/scenes/patches/LoopPatches.h"

#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/scenes/patches/LoopGate.h"
#include "game/scenes/patches/PatchKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

using engine::Entity;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kRunIn = 12.0f;
constexpr float kHalfWidth = 3.0f;
constexpr int kSamples = 256;

// One point of the driven surface's centre line, with the road's up (towards the loop's inside) and the
// direction of travel's angle above the horizontal.
struct LoopPoint {
    Vector3 at;
    Vector3 up;
    float heading;
};

// The centre line: an easing curve whose bend grows evenly from straight to the circle's, the circle,
// and the same easing out. A circle met straight from the road asks the wheels to take the whole loop's
// load in a fraction of a metre, and a fast car's nose digs into the rising arc instead.
const std::vector<LoopPoint>& centreLine() {
    static const std::vector<LoopPoint> line = [] {
        const float r = LoopPatches::kRadius;
        const float ease = LoopPatches::kEasing;
        const float total = 2.0f * ease + r * (2.0f * engine::math::kPi - ease / r);
        const auto bend = [&](float s) {
            const float fromEnd = std::min(s, total - s);
            return fromEnd < ease ? fromEnd / (ease * r) : 1.0f / r;
        };
        constexpr int kSteps = kSamples * 16;
        const float ds = total / kSteps;
        std::vector<LoopPoint> out;
        float y = 0.0f;
        float z = 0.0f;
        float heading = 0.0f;
        for (int i = 0; i <= kSteps; ++i) {
            if (i % 16 == 0) {
                out.push_back({{0.0f, y, z}, {0.0f, std::cos(heading), -std::sin(heading)}, heading});
            }
            const float half = heading + 0.5f * bend((static_cast<float>(i) + 0.5f) * ds) * ds;
            y += std::sin(half) * ds;
            z += std::cos(half) * ds;
            heading += bend((static_cast<float>(i) + 0.5f) * ds) * ds;
        }
        // The loop is symmetric about its top: centre it there along the road.
        const float mid = out[out.size() / 2].at.z;
        for (LoopPoint& p : out) {
            p.at.z -= mid;
        }
        return out;
    }();
    return line;
}

// One stretch of the driven surface, between two headings in degrees, as a triangle strip; the collider
// is double sided, so the winding does not matter to the car. A car meets no seam between colliders on
// its way round (a seam has no shared edge to smooth, and its edge catches a nose or a bottomed-out body):
// the way up and the way down each hold the whole top, and the gate there swaps one for the other.
engine::MeshCollider& arc(Entity& piece, const char* name, float fromDeg, float toDeg) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    const float from = fromDeg * engine::math::kDeg2Rad;
    const float to = toDeg * engine::math::kDeg2Rad;
    for (const LoopPoint& p : centreLine()) {
        if (p.heading >= from && p.heading <= to) {
            v.push_back({-kHalfWidth, p.at.y, p.at.z});
            v.push_back({kHalfWidth, p.at.y, p.at.z});
        }
    }
    for (std::uint32_t i = 0; i + 2 < v.size(); i += 2) {
        idx.insert(idx.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
    }
    auto& col = piece.createChild(name).addComponent<engine::MeshCollider>();
    col.setMesh(std::move(v), std::move(idx));
    return col;
}
} // namespace

float LoopPatches::height() {
    return centreLine()[centreLine().size() / 2].at.y;
}

float LoopPatches::reach() {
    return -centreLine().front().at.z;
}

PatchInfo LoopPatches::placeholder() {
    const Vector3 size{PatchKit::kStripWidth, PatchKit::kDeck + height() + 0.5f, 2.0f * (kRunIn + kRadius)};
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
    const Vector3 size{2.0f * kHalfWidth, height(), 2.0f * kRadius};
    return {kPieceName, size, [] {
                auto p = Entity::create(kPieceName);
                MeshBuilder deck;
                const std::vector<Vector2> profile{
                    {kHalfWidth, -0.35f}, {kHalfWidth, 0.0f}, {-kHalfWidth, 0.0f}, {-kHalfWidth, -0.35f}};
                std::vector<MeshBuilder::PathPoint> path;
                for (const LoopPoint& c : centreLine()) {
                    path.push_back({c.at, c.up});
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

                auto& entry = arc(*p, "LoopEntry", 0.0f, 270.0f);
                auto& exit = arc(*p, "LoopExit", 90.0f, 360.0f);
                exit.setEnabled(false);
                Entity& gate = p->createChild("LoopGate");
                gate.transform().setLocalPosition({0.0f, height() - 1.5f, 0.0f});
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
