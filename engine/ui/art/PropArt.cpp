/*
 * Each prop is a picture size plus a lambda that composes distance-field shapes and paints them
 * with a Painter. Nothing is drawn when the helpers run: the atlas keeps the lambdas and calls
 * them with a bitmap once its texture is needed, possibly on several threads and possibly more
 * than once. So the lambdas own copies of their inputs and share only constants. Call order within
 * a lambda is the layering, usually shadow, a grown shape as outline, the fill, then bevels,
 * highlights and details.
 */
#include "engine/ui/art/PropArt.h"

#include "engine/math/Math.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

using namespace shapes;

const Color kShadow = withAlpha(Color::black(), 0.35f);

// The shackle is finished before the body is painted, so the body covers its feet and the shackle
// seems to enter the metal.
DeferredPicture lock() {
    return {80, 96, [](Bitmap& b) {
                Painter p(b);
                // With y down, 180 to 360 degrees is the upper half of the ring. It ends at (21,
                // 36) and (59, 36), exactly where the two legs start, and their radius of 4.5 is
                // half the ring's thickness of 9, so the joins don't show. The legs run to y 48,
                // past the body's top edge at y 40, which leaves no gap.
                const Sdf shackle =
                    unite(arc({40, 36}, 19, 9, 180, 360),
                          unite(capsule({21, 36}, {21, 48}, 4.5f), capsule({59, 36}, {59, 48}, 4.5f)));
                const Sdf body = roundedRect({40, 64}, {30, 24}, 9);
                p.shadow(unite(shackle, body), {0, 4}, 4, kShadow);
                p.fill(grow(shackle, 2.5f), Color::fromHex(0x2B3242FF));
                p.fill(shackle, Painter::linear({0, 14}, Color::fromHex(0xE8EEF6FF), {0, 50},
                                                Color::fromHex(0x8C98ABFF)));
                p.fill(grow(body, 3), Color::fromHex(0x7A3F00FF));
                p.fill(body, Painter::linear({0, 40}, Color::fromHex(0xFFE073FF), {0, 88}, art::kGoldDeep));
                p.bevel(body, 6, 0.5f, 0.3f);
                // A round hole over a slot that flares from 8 pixels wide to 13.
                const Sdf hole =
                    unite(circle({40, 60}, 6.5f), polygon({{36, 62}, {44, 62}, {46.5f, 76}, {33.5f, 76}}));
                p.fill(hole, Color::fromHex(0x4A2500FF));
                p.gloss(intersect(body, roundedRect({40, 50}, {26, 9}, 8)), 41, 58, 0.45f);
            }};
}

// Turns the points rather than the finished picture, so the light still falls from above whichever
// way the arrow points.
DeferredPicture arrow(int quarterTurns) {
    return {96, 96, [=](Bitmap& b) {
                Painter p(b);
                // A chunky arrow pointing right, turned by quarter turns about the picture's centre.
                const std::vector<Vector2> right{{14, 38}, {50, 38}, {50, 18}, {84, 48},
                                                 {50, 78}, {50, 58}, {14, 58}};
                std::vector<Vector2> pts;
                // Because y grows downwards, a positive angle turns clockwise on screen. One
                // quarter turn takes the tip from (84, 48), an offset of (36, 0), to (48, 84),
                // which points down.
                const float a = static_cast<float>(quarterTurns) * 90.0f * math::kDeg2Rad;
                for (Vector2 v : right) {
                    const Vector2 d{v.x - 48, v.y - 48};
                    pts.push_back({48 + d.x * std::cos(a) - d.y * std::sin(a),
                                   48 + d.x * std::sin(a) + d.y * std::cos(a)});
                }
                // Growing the sharp polygon by 3 pixels also rounds its outward corners. The tip
                // then reaches x 87, and the outline below takes it to 90 of the 96 available.
                const Sdf s = grow(polygon(pts), 3);
                p.shadow(s, {0, 4}, 4, kShadow);
                p.fill(grow(s, 3), art::kInk);
                // The gradient is fixed to the picture, not to the arrow, so all four directions
                // are lit alike.
                p.fill(s, Painter::linear({0, 16}, Color::white(), {0, 80}, Color::fromHex(0xD6DDF0FF)));
                p.bevel(s, 5, 0.2f, 0.25f);
            }};
}

// What differs between the chests; their geometry is shared.
struct ChestLook {
    // Also the base for the outline, planks and lid, which are darker or lighter shades of it.
    Color wood;
    // Bands and rim.
    Color metal;
    // Lock plate, and in a darker shade its outline and keyhole.
    Color trim;
    // Puts a gem on the lock plate in place of the keyhole.
    bool gem;
};

// The look arrives by reference, often to a temporary, but the lambda's copy capture stores the
// whole struct, so it stays valid until the picture is painted.
DeferredPicture chest(const ChestLook& look) {
    return {128, 112, [=](Bitmap& b) {
                Painter p(b);
                const Sdf body = roundedRect({64, 74}, {52, 26}, 8);
                const Sdf lid = roundedRect({64, 42}, {54, 22}, 20);
                // The rounded lid would reach down to y 64; this box ends at y 58 and gives it a
                // flat lower edge, while its top at y 18 lies above the lid and leaves the curve
                // alone.
                const Sdf lidCut = intersect(lid, roundedRect({64, 38}, {60, 20}, 0));
                const Sdf whole = unite(body, lidCut);
                p.fill(ellipse({64, 102}, {52, 8}), withAlpha(Color::black(), 0.3f));
                p.fill(grow(whole, 3), darker(look.wood, 0.7f));
                p.fill(body, Painter::linear({0, 48}, look.wood, {0, 100}, darker(look.wood, 0.35f)));
                // Planks.
                for (float y : {64.0f, 82.0f}) {
                    p.fill(intersect(body, roundedRect({64, y}, {60, 1.2f}, 0)),
                           withAlpha(darker(look.wood, 0.55f), 0.8f));
                }
                // Painted after the body, whose top is at y 48, so the lid hides the 10 pixels
                // where they overlap.
                p.fill(lidCut, Painter::linear({0, 18}, lighter(look.wood, 0.25f), {0, 58}, look.wood));
                p.bevel(lidCut, 6, 0.35f, 0.2f);
                p.gloss(intersect(lidCut, ellipse({64, 26}, {44, 10})), 18, 36, 0.3f);
                // Metal bands over lid and body, and the rim between them.
                const Sdf bands = intersect(
                    whole, unite(roundedRect({30, 60}, {6, 44}, 0), roundedRect({98, 60}, {6, 44}, 0)));
                // Spans y 52 to 60 and so covers the seam at y 58. Like the bands, it is cut to
                // the chest's silhouette, so the metal can't stick out past the rounded corners.
                const Sdf rim = intersect(whole, roundedRect({64, 56}, {60, 4}, 0));
                // Bands and rim are painted as one shape, so the stroke that follows runs round
                // their joint outline and draws no lines where they cross.
                p.fill(unite(bands, rim), Painter::linear({0, 16}, lighter(look.metal, 0.3f), {0, 100},
                                                          darker(look.metal, 0.25f)));
                p.innerStroke(unite(bands, rim), 1.5f, withAlpha(darker(look.metal, 0.6f), 0.8f));
                // The lock plate.
                const Sdf plate = roundedRect({64, 64}, {12, 14}, 4);
                // The plate comes after the metal because it sits over the middle of the rim.
                p.shadow(plate, {0, 2}, 2, kShadow);
                p.fill(grow(plate, 2), darker(look.trim, 0.6f));
                p.fill(plate, Painter::linear({0, 50}, lighter(look.trim, 0.4f), {0, 78}, look.trim));
                if (look.gem) {
                    p.fill(grow(polygon({{64, 56}, {71, 64}, {64, 72}, {57, 64}}), 1),
                           Color::fromHex(0xFF2E7AFF));
                    p.fill(polygon({{64, 57}, {68, 62}, {60, 62}}), withAlpha(Color::white(), 0.7f));
                } else {
                    p.fill(unite(circle({64, 62}, 3.5f), polygon({{62, 63}, {66, 63}, {67, 71}, {61, 71}})),
                           darker(look.trim, 0.75f));
                }
            }};
}

DeferredPicture fuel() {
    return {
        88, 104, [](Bitmap& b) {
            Painter p(b);
            // A jerry can: chamfered body with a handle cut out of its top and a spout.
            const Sdf body = grow(polygon({{30, 14}, {72, 14}, {76, 18}, {76, 92}, {12, 92}, {12, 32}}), 4);
            // Cutting the hole out of the shape, instead of painting over it, keeps it
            // transparent. The can's 3 pixel outline also grows into it, so of its 10 pixel height
            // about 4 stay free of outline.
            const Sdf handleHole = roundedRect({56, 26}, {11, 5}, 5);
            const Sdf can = subtract(body, handleHole);
            const Sdf spout = capsule({18, 24}, {10, 14}, 5);
            p.shadow(unite(can, spout), {0, 4}, 4, kShadow);
            // The spout goes first so that the can covers its lower end.
            p.fill(grow(spout, 2.5f), Color::fromHex(0x2B2B2BFF));
            p.fill(spout, Color::fromHex(0x6E7682FF));
            p.fill(grow(can, 3), Color::fromHex(0x5A0F0AFF));
            p.fill(can,
                   Painter::linear({0, 10}, Color::fromHex(0xFF6A4CFF), {0, 96}, Color::fromHex(0xC0241BFF)));
            p.bevel(can, 7, 0.4f, 0.3f);
            // The pressed X that stiffens the side.
            const Sdf cross = unite(capsule({26, 46}, {62, 82}, 3.5f), capsule({62, 46}, {26, 82}, 3.5f));
            // A light copy 1.5 pixels lower goes under the dark cross; the sliver left showing
            // along the lower edges makes the X look sunk in.
            p.fill(shift(cross, {0, 1.5f}), withAlpha(Color::white(), 0.25f));
            p.fill(cross, withAlpha(Color::fromHex(0x7A120CFF), 0.7f));
            p.gloss(intersect(can, roundedRect({44, 40}, {30, 12}, 10)), 30, 52, 0.3f);
        }};
}

DeferredPicture gauge() {
    return {192, 112, [](Bitmap& b) {
                Painter p(b);
                const Vector2 c{96, 100};
                // The circle is cut at y 106, so the dial is a half disc that keeps 6 pixels below
                // its centre for the hub.
                const Sdf dial = intersect(circle(c, 88), roundedRect({96, 56}, {92, 50}, 0));
                p.shadow(dial, {0, 4}, 5, kShadow);
                p.fill(grow(dial, 3), art::kInk);
                p.fill(dial, Painter::radial(c, 90, Color::fromHex(0x2C3A63FF), Color::fromHex(0x141B33FF)));
                // Speed bands from green through yellow to red, then the tick marks.
                p.fill(arc(c, 74, 10, 180, 250), Color::fromHex(0x3DDC5AFF));
                // Arcs have round ends that reach 5 pixels past their angles, so each band's start
                // overlaps the one before it; painting them in another order would change which
                // colour wins at the joins.
                p.fill(arc(c, 74, 10, 250, 310), Color::fromHex(0xFFD21FFF));
                p.fill(arc(c, 74, 10, 310, 360), Color::fromHex(0xFF3B30FF));
                // Thirteen ticks 15 degrees apart, from left (180) over the top (270 at i = 6) to
                // right (360). Every third is longer and thicker, one per 45 degrees. They end at
                // radius 64, short of the bands, whose inner edge is at 69.
                for (int i = 0; i <= 12; ++i) {
                    const float a = (180.0f + 15.0f * static_cast<float>(i)) * math::kDeg2Rad;
                    const float inner = i % 3 == 0 ? 52.0f : 58.0f;
                    const Vector2 from{c.x + std::cos(a) * inner, c.y + std::sin(a) * inner};
                    const Vector2 to{c.x + std::cos(a) * 64, c.y + std::sin(a) * 64};
                    p.fill(capsule(from, to, i % 3 == 0 ? 2.2f : 1.4f), withAlpha(Color::white(), 0.85f));
                }
                p.innerStroke(dial, 3, withAlpha(Color::white(), 0.18f));
            }};
}

// The tip is 82 pixels from the pivot at (16, 88). At the same scale as the gauge that crosses the
// colour bands, which end at 79, and stays inside the dial's radius of 88. Code that turns the
// needle must use this pivot, not the picture's centre.
DeferredPicture needle() {
    return {32, 104, [](Bitmap& b) {
                Painter p(b);
                // Points up; its pivot is the hub's centre near the bottom.
                const Sdf hand = polygon({{16, 6}, {20, 86}, {12, 86}});
                const Sdf hub = circle({16, 88}, 10);
                p.shadow(unite(hand, hub), {0, 2}, 2, kShadow);
                // Runs sideways from x 10 to 22, shading the needle across its width.
                p.fill(hand, Painter::linear({10, 0}, Color::fromHex(0xFF7A5CFF), {22, 0},
                                             Color::fromHex(0xD21E12FF)));
                p.fill(grow(hub, 2), art::kInk);
                // The gradient's centre lies up and left of the hub's, which makes the hub look
                // domed.
                p.fill(hub,
                       Painter::radial({13, 84}, 14, Color::fromHex(0xF0F3FAFF), Color::fromHex(0x7D889CFF)));
            }};
}

DeferredPicture hand() {
    return {96, 120, [](Bitmap& b) {
                Painter p(b);
                // Index finger up, the others curled over the palm, thumb along the side, and a cuff.
                const Sdf finger = capsule({46, 16}, {46, 60}, 10);
                const Sdf curled =
                    unite(capsule({58, 56}, {70, 56}, 9),
                          unite(capsule({60, 68}, {74, 68}, 9), capsule({60, 80}, {72, 80}, 8.5f)));
                const Sdf palm = roundedRect({52, 78}, {22, 22}, 14);
                const Sdf thumb = capsule({26, 66}, {36, 86}, 9);
                const Sdf whole = unite(unite(finger, curled), unite(palm, thumb));
                const Sdf cuff = roundedRect({52, 106}, {20, 9}, 4);
                p.shadow(unite(whole, cuff), {3, 4}, 4, kShadow);
                // One outline round the united hand leaves no ink between the fingers, which is
                // why the creases are drawn separately.
                p.fill(grow(whole, 3.5f), art::kInk);
                p.fill(whole, Painter::linear({0, 8}, Color::white(), {0, 100}, Color::fromHex(0xE3E7F2FF)));
                // Creases between the curled fingers.
                for (float y : {62.0f, 74.0f}) {
                    // The curled fingers' centre lines are at y 56, 68 and 80, so 62 and 74 fall
                    // midway between them.
                    p.fill(capsule({58, y}, {76, y}, 1.4f), withAlpha(art::kInk, 0.6f));
                }
                p.fill(capsule({43, 22}, {43, 40}, 2.5f), withAlpha(Color::white(), 0.9f));
                // Comes after the palm, so the cuff's own outline marks the wrist.
                p.fill(grow(cuff, 3), art::kInk);
                p.fill(cuff, Painter::linear({0, 98}, lighter(art::kBlue, 0.2f), {0, 114},
                                             darker(art::kBlue, 0.2f)));
            }};
}

} // namespace

// The names are the keys sprites are looked up by, so renaming one here breaks its lookups. No
// border is passed, as props aren't sliced.
void PropArt::paint(SpriteAtlas& atlas) {
    atlas.add("lock", lock());
    atlas.add("arrow_right", arrow(0));
    atlas.add("arrow_down", arrow(1));
    atlas.add("arrow_left", arrow(2));
    atlas.add("arrow_up", arrow(3));
    // The values fill the struct by position: wood, metal, trim, gem. Reordering its colour fields
    // would swap colours without an error.
    atlas.add("chest_wood", chest({Color::fromHex(0xA8642EFF), Color::fromHex(0x7E8794FF),
                                   Color::fromHex(0xC9CFD8FF), false}));
    atlas.add("chest_silver", chest({Color::fromHex(0x4C78C8FF), Color::fromHex(0xDCE4EEFF),
                                     Color::fromHex(0xEEF2F8FF), false}));
    atlas.add("chest_gold", chest({Color::fromHex(0xB0203FFF), art::kGold, art::kGold, true}));
    atlas.add("fuel", fuel());
    atlas.add("gauge", gauge());
    atlas.add("gauge_needle", needle());
    atlas.add("hand", hand());
}

} // namespace engine
