/*
 * Builds the shared parts from which the track patches are put together: drawn meshes, the solid
 * road with its collider, scenery, pickups and trigger boxes. A patch builder passes in its root
 * entity and points in the patch's local space, and the helpers hang children under it. Profiles
 * and flights are Vector2 values whose x is the local z along the road and whose y is the height.
 * Drawn parts go through visual(), which fetches one cached material per paint, and pickups go
 * through place(), which gathers them under a single holder.
 */
#include "game/scenes/patches/PatchKit.h"

#include "engine/core/Entity.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/util/Random.h"
#include "game/hazards/Enemy_Coins.h"
#include "game/hazards/PickupModels.h"
#include "game/level/GameLayers.h"

#include <array>
#include <cmath>
#include <map>

namespace game {

using engine::Color;
using engine::Entity;
using engine::Material;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

// Kerbs lie outside the driven width: with an 8 m road they span from 4.0 to 4.6 m on either side
// of the centre line.
constexpr float kKerbWidth = 0.6f;
// Rise of the kerb above the road surface. It is drawn only, since the collider made in road() has
// no kerb faces.
constexpr float kKerbHeight = 0.15f;
// Kerb blocks alternate red and white every this many metres of road.
constexpr float kKerbBlock = 2.0f;
// The speed coin arcs are laid out for: about what a car carries off a lip after a run-up.
constexpr float kTakeOffSpeed = 24.0f;
constexpr float kGravity = 9.81f;
constexpr float kArcSpacing = 3.0f;
constexpr const char* kPickups = "Pickups";

// Pickups share one holder per patch, which drops out of the opponent's copy of the track as a whole.
void place(Entity& patch, std::unique_ptr<Entity> pickup, Vector3 local) {
    // The holder is made with the first pickup, so a patch without pickups gets none. Its position
    // is not set here, which lets callers give pickup points in the patch's own space.
    Entity* holder = patch.findChild(kPickups);
    if (!holder) {
        holder = &patch.createChild(kPickups);
        holder->addComponent<Enemy_Coins>();
    }
    pickup->transform().setLocalPosition(local);
    holder->addChild(std::move(pickup));
}

// Makes a fresh material on every call; material() is the caching entry point, so drawing code
// should go through that one.
std::shared_ptr<Material> makeMaterial(PatchKit::Paint paint) {
    using P = PatchKit::Paint;
    // The tiling factor is applied to both texture axes alike, and paints without a texture leave
    // it at 1.
    auto lit = [](Color c, std::shared_ptr<engine::Texture> t = nullptr, float tiling = 1.0f) {
        auto m = std::make_shared<Material>(Material::Shader::Lit, c);
        m->setMainTexture(std::move(t));
        m->setTextureScale({tiling, tiling});
        return m;
    };
    switch (paint) {
    case P::Asphalt:
        return lit(Color::white(), engine::ProceduralTextures::asphalt(), 0.25f);
    case P::Stripes:
        return lit(Color::white(), engine::ProceduralTextures::hazardStripes(), 0.5f);
    case P::Concrete:
        return lit(Color::white(), engine::ProceduralTextures::concrete(), 0.3f);
    case P::Grass:
        return lit(Color::white(), engine::ProceduralTextures::grass(), 0.5f);
    case P::Kerb:
        // Plain white, so that the colours set on the mesh itself show. That is why cones and
        // arrows use this paint as well as the kerbs.
        return lit(Color::white());
    case P::White:
        return lit(Color::fromRgba8(240, 240, 235));
    case P::Yellow:
        return lit(Color::fromRgba8(255, 205, 30));
    case P::Red:
        return lit(Color::fromRgba8(225, 40, 40));
    case P::Blue:
        return lit(Color::fromRgba8(30, 100, 220));
    case P::Steel:
        return lit(Color::fromRgba8(95, 100, 108));
    case P::Water:
        return lit(Color::fromRgba8(40, 120, 200));
    case P::Bark:
        return lit(Color::fromRgba8(110, 80, 55));
    case P::Leaves:
        return lit(Color::fromRgba8(60, 150, 60));
    }
    // Reached only by a value with no case above, so a newly added paint shows up white until it
    // gets its own case.
    return lit(Color::white());
}

// Points of the profile cut so no piece is longer than a kerb block, so kerbs alternate evenly.
std::vector<Vector2> finely(const std::vector<Vector2>& profile) {
    std::vector<Vector2> out;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 a = profile[i];
        const Vector2 b = profile[i + 1];
        // The count comes from the distance along z, not along the slope. A 10 m flat gives
        // ceil(10 / 2) = 5 pieces, a 3 m flat gives 2 pieces of 1.5 m, and a vertical step still
        // gets 1 instead of 0.
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(b.x - a.x) / kKerbBlock)));
        for (int k = 0; k < pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    // The loop stores just the start of each piece, so the end of the whole profile has to be
    // added here.
    out.push_back(profile.back());
    return out;
}

} // namespace

// Entities of one paint share a single material, so a change made to the returned object shows on
// all of them. It stays alive with the cache until the program ends.
std::shared_ptr<Material> PatchKit::material(Paint paint) {
    static std::map<Paint, std::shared_ptr<Material>> cache;
    // Looking up a missing paint inserts a null pointer, which the test below takes as the sign to
    // build the material.
    auto& m = cache[paint];
    if (!m) {
        m = makeMaterial(paint);
    }
    return m;
}

Entity& PatchKit::visual(Entity& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                         Paint paint, Vector3 localPosition) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(localPosition);
    go.addComponent<engine::MeshRenderer>(std::move(mesh), material(paint), true);
    return go;
}

// Needs at least two profile points, given in the order of growing z. The drawn meshes use the
// finely cut profile, the collider the original one. The returned "Road" entity carries the
// surface and the collider, with sides and kerbs as its children.
Entity& PatchKit::road(Entity& patch, const std::vector<Vector2>& profile, float bottom, Paint top) {
    const float w = kRoadWidth * 0.5f;
    const auto pts = finely(profile);
    MeshBuilder surface;
    MeshBuilder sides;
    MeshBuilder kerbs;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector2 a = pts[i];
        const Vector2 b = pts[i + 1];
        surface.quad({-w, a.y, a.x}, {-w, b.y, b.x}, {w, b.y, b.x}, {w, a.y, a.x});
        sides.quad({w, a.y, a.x}, {w, b.y, b.x}, {w, bottom, b.x}, {w, bottom, a.x});
        sides.quad({-w, bottom, a.x}, {-w, bottom, b.x}, {-w, b.y, b.x}, {-w, a.y, a.x});
        kerbs.setColor(i % 2 == 0 ? Color::fromRgba8(225, 35, 35) : Color::fromRgba8(245, 245, 245));
        for (const float side : {-1.0f, 1.0f}) {
            const float x0 = side * w;
            const float x1 = side * (w + kKerbWidth);
            // On the left side x1 is the smaller value (-4.6 against -4.0). Sorting the two keeps
            // the corner order of the block the same on both sides.
            const float lo = std::min(x0, x1);
            const float hi = std::max(x0, x1);
            // The block starts 0.3 m below the surface and takes its height from both ends of the
            // piece, so it follows a slope and leaves no gap under its edge.
            kerbs.hexahedron({Vector3{lo, a.y - 0.3f, a.x}, Vector3{hi, a.y - 0.3f, a.x},
                              Vector3{lo, a.y + kKerbHeight, a.x}, Vector3{hi, a.y + kKerbHeight, a.x},
                              Vector3{lo, b.y - 0.3f, b.x}, Vector3{hi, b.y - 0.3f, b.x},
                              Vector3{lo, b.y + kKerbHeight, b.x}, Vector3{hi, b.y + kKerbHeight, b.x}});
        }
    }
    const Vector2 first = pts.front();
    const Vector2 last = pts.back();
    // These two quads close the ends of the deck, from the surface down to the bottom, and are the
    // drawn counterpart of the collider's end faces.
    sides.quad({-w, bottom, first.x}, {-w, first.y, first.x}, {w, first.y, first.x}, {w, bottom, first.x});
    sides.quad({w, bottom, last.x}, {w, last.y, last.x}, {-w, last.y, last.x}, {-w, bottom, last.x});

    Entity& go = visual(patch, "Road", surface.build(), top);
    // The road is what a car's roof must never touch, and what the radar draws.
    go.setLayer(GameLayers::kEnv);
    visual(go, "Sides", sides.build(), Paint::Concrete);
    visual(go, "Kerbs", kerbs.build(), Paint::Kerb);

    // The collider is the top strip plus both end faces, so a car that falls short of a raised end hits
    // a wall instead of dropping through it.
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    // The uncut profile is enough here, as the extra points lie on its straight lines and would
    // only add triangles. Point i becomes vertex 2i on the left and 2i + 1 on the right, and the
    // indexes below rely on that order.
    for (const Vector2 p : profile) {
        v.push_back({-w, p.y, p.x});
        v.push_back({w, p.y, p.x});
    }
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        const std::uint32_t a = 2 * i;
        idx.insert(idx.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    // Taken before the bottom corners are added, so n is the index of the first of them, while n -
    // 2 and n - 1 are the last two surface vertices. With two profile points n is 4: the end faces
    // use 4, 0, 1, 5 and 6, 2, 3, 7.
    const auto n = static_cast<std::uint32_t>(v.size());
    v.push_back({-w, bottom, first.x});
    v.push_back({w, bottom, first.x});
    v.push_back({-w, bottom, last.x});
    v.push_back({w, bottom, last.x});
    idx.insert(idx.end(), {n, 0, 1, n, 1, n + 1, n + 2, n - 2, n - 1, n + 2, n - 1, n + 3});
    go.addComponent<engine::MeshCollider>().setMesh(std::move(v), std::move(idx));
    return go;
}

// The plane is built around its own origin and then moved to the middle of the span: from z0 = -10
// to z1 = 30 it is 40 m long and sits at z = 10.
void PatchKit::ground(Entity& patch, float y, float z0, float z1) {
    visual(patch, "Ground", MeshBuilder().plane({}, {kGroundWidth, z1 - z0}).build(), Paint::Grass,
           {0.0f, y, 0.5f * (z0 + z1)});
}

void PatchKit::scenery(Entity& patch, float y, float z0, float z1, unsigned seed) {
    // The three meshes are built once and shared by all patches; only the entities that show them
    // are new.
    static const auto cone = MeshBuilder()
                                 .setColor(Color::fromRgba8(250, 110, 20))
                                 .cylinder({0.0f, 0.35f, 0.0f}, 0.22f, 0.7f, 10)
                                 .setColor(Color::white())
                                 .cylinder({0.0f, 0.45f, 0.0f}, 0.23f, 0.12f, 10)
                                 .build();
    static const auto trunk = MeshBuilder().cylinder({0.0f, 1.5f, 0.0f}, 0.25f, 3.0f, 8).build();
    static const auto crown = MeshBuilder().sphere({0.0f, 4.2f, 0.0f}, 2.0f, 12, 8).build();
    engine::Random rng(seed);
    // Half a step at the start keeps the 5 m rhythm across a joint: a 10 m patch has cones at 2.5
    // and 7.5 m, and the next patch starts again 2.5 m in.
    for (float z = z0 + 2.5f; z < z1; z += 5.0f) {
        for (const float side : {-1.0f, 1.0f}) {
            visual(patch, "Cone", cone, Paint::Kerb, {side * (kStripWidth * 0.5f), y, z});
        }
    }
    // The order of the random draws (side, distance, then step) is part of the result: an added or
    // moved draw shifts the trees that follow it. Trunks start 12 m out, well clear of the strip,
    // which ends at 7 m.
    for (float z = z0 + 4.0f; z < z1; z += rng.range(7.0f, 14.0f)) {
        const float side = rng.value() < 0.5f ? -1.0f : 1.0f;
        const Vector3 at{side * rng.range(12.0f, 40.0f), y, z};
        visual(patch, "Trunk", trunk, Paint::Bark, at);
        visual(patch, "Crown", crown, Paint::Leaves, at);
    }
}

// The two points must differ, since their distance is a divisor. They should also run towards
// growing z, because only then does the lift along the normal point upwards.
void PatchKit::arrows(Entity& patch, Vector2 from, Vector2 to) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const Vector2 u{d.x / len, d.y / len};
    // Painted a hair above the surface along its normal so it never flickers into it.
    const Vector2 lift{-u.y * 0.03f, u.x * 0.03f};
    MeshBuilder b;
    b.setColor(Color::fromRgba8(255, 215, 40));
    // The 2 m margin keeps the tip, 1.2 m beyond s, short of the slope's end. A 10 m slope gets
    // chevrons at 1.5, 4.5 and 7.5; one shorter than 3.5 m gets none.
    for (float s = 1.5f; s + 2.0f < len; s += 3.0f) {
        auto at = [&](float along, float x) {
            return Vector3{x, from.y + u.y * along + lift.y, from.x + u.x * along + lift.x};
        };
        // A chevron: two slanted bars meeting at the tip, pointing up the slope.
        b.quad(at(s, -2.0f), at(s + 1.2f, 0.0f), at(s + 0.6f, 0.0f), at(s - 0.6f, -2.0f));
        b.quad(at(s - 0.6f, 2.0f), at(s + 0.6f, 0.0f), at(s + 1.2f, 0.0f), at(s, 2.0f));
    }
    visual(patch, "Arrows", b.build(), Paint::Kerb);
}

// An empty child that has nothing but this name and a position; whatever uses the slot has to add
// the rest.
void PatchKit::checkpointSlot(Entity& patch, Vector3 local) {
    patch.createChild("ATV_checkpoint").transform().setLocalPosition(local);
}

// The spacing must be above zero or the inner loop would not advance. A flat 10 m profile with the
// default 4 m gets coins at 2, 6 and 10 m, the last one right at its end.
void PatchKit::coinLine(Entity& patch, const std::vector<Vector2>& profile, float spacing) {
    // Walked by distance along the surface, so slopes get as many coins per metre driven as flats.
    float next = spacing * 0.5f;
    float walked = 0.0f;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 a = profile[i];
        const Vector2 b = profile[i + 1];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // The next distance carries over from one segment to the following one, so bends do not
        // disturb the rhythm. A segment of zero length is passed over, because next is already
        // beyond walked, and so len is not zero in the division.
        for (; next <= walked + len; next += spacing) {
            const float t = (next - walked) / len;
            place(patch, PickupModels::coin(),
                  {0.0f, a.y + (b.y - a.y) * t + kPickupLift, a.x + (b.x - a.x) * t});
        }
        walked += len;
    }
}

// Plain projectile motion without drag, for angles below 90 degrees. At 20 degrees and 12 m on, t
// is about 0.53 s, the climb 4.37 m and the fall 1.39 m, which leaves the point 2.98 m above the
// lip.
Vector2 PatchKit::flight(Vector2 lip, float degrees, float along) {
    const float a = degrees * engine::math::kDeg2Rad;
    const float vz = kTakeOffSpeed * std::cos(a);
    const float vy = kTakeOffSpeed * std::sin(a);
    const float t = along / vz;
    return {lip.x + along, lip.y + vy * t - 0.5f * kGravity * t * t};
}

// Steps are measured level along z, not along the curve. The first coin is one step past the lip:
// a length of 10 gives coins at 3, 6 and 9 m, and one under 3 gives none.
void PatchKit::coinArc(Entity& patch, Vector2 lip, float degrees, float length) {
    for (float s = kArcSpacing; s <= length; s += kArcSpacing) {
        const Vector2 p = flight(lip, degrees, s);
        place(patch, PickupModels::coin(), {0.0f, p.y + kPickupLift, p.x});
    }
}

void PatchKit::diamond(Entity& patch, Vector3 local) {
    place(patch, PickupModels::diamond(), local);
}

// Takes a point on the road and adds the lift itself, whereas diamond() and fuelCan() use the
// given point as it is.
void PatchKit::health(Entity& patch, Vector3 local) {
    place(patch, PickupModels::health(), local + Vector3{0.0f, kPickupLift, 0.0f});
}

void PatchKit::fuelCan(Entity& patch, Vector3 local) {
    place(patch, PickupModels::fuelCan(), local);
}

// Only the volume is made here; the entity is returned so that the caller can add what should
// react to it.
Entity& PatchKit::trigger(Entity& parent, const std::string& name, Vector3 local, Vector3 size) {
    Entity& go = parent.createChild(name);
    go.transform().setLocalPosition(local);
    auto& box = go.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
    return go;
}

} // namespace game
