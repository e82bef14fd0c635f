/*
 * Builds glyphs as distance-field shapes on a 96 by 96 canvas and adds them to the sprite atlas as
 * near-white pictures. The builder functions only combine simple shapes and touch no pixels.
 * icon() wraps a finished shape in a picture whose callback draws a shadow and then the glyph, and
 * IconArt::paint pairs shapes with names and adds the results. Coordinates are pixels with y down,
 * so growing angles turn clockwise and 270 degrees points up.
 */
#include "engine/ui/art/IconArt.h"

#include "engine/math/Math.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine {

namespace {

using namespace shapes;

Vector2 polar(Vector2 c, float r, float deg) {
    return {c.x + std::cos(deg * math::kDeg2Rad) * r, c.y + std::sin(deg * math::kDeg2Rad) * r};
}

// Teeth stand 45 degrees apart. The tooth at 0 runs through -16, -9, 9 and 16 degrees and the next
// one starts at 29, which leaves a 13-degree gap at the root. The points must stay in angle order,
// or the outline would cross itself.
Sdf gear() {
    const Vector2 c{48, 48};
    std::vector<Vector2> pts;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 360.0f / kTeeth * static_cast<float>(i);
        // Each tooth: two points out on the rim, two in at its root.
        pts.push_back(polar(c, 28, a - 16));
        pts.push_back(polar(c, 38, a - 9));
        pts.push_back(polar(c, 38, a + 9));
        pts.push_back(polar(c, 28, a + 16));
    }
    // Growing before the cut softens the teeth but keeps the hole at radius 11; growing afterwards
    // would shrink it to 9.
    return subtract(grow(polygon(pts), 2), circle(c, 11));
}

Sdf speaker() {
    return grow(polygon({{16, 38}, {30, 38}, {48, 22}, {48, 74}, {30, 58}, {16, 58}}), 3);
}

Sdf sound() {
    // Both arcs share one centre and straddle 0 degrees, so the waves open to the right, away from
    // the speaker.
    return unite(speaker(), unite(arc({48, 48}, 16, 6, -45, 45), arc({48, 48}, 30, 6, -50, 50)));
}

Sdf soundOff() {
    return unite(speaker(), unite(capsule({60, 38}, {80, 58}, 4), capsule({80, 38}, {60, 58}, 4)));
}

Sdf music() {
    const Sdf heads = unite(ellipse({30, 70}, {11, 8.5f}), ellipse({66, 62}, {11, 8.5f}));
    // The stems run from under the beam down to the height of the heads' centres (22 to 70 and 14
    // to 62), so the parts overlap and no seam shows.
    const Sdf stems = unite(roundedRect({39, 46}, {3.2f, 24}, 1.5f), roundedRect({75, 38}, {3.2f, 24}, 1.5f));
    const Sdf beam = polygon({{36, 20}, {78, 12}, {78, 24}, {36, 32}});
    return unite(heads, unite(stems, beam));
}

Sdf vibration() {
    const Sdf phone = subtract(roundedRect({48, 48}, {16, 30}, 6), roundedRect({48, 46}, {10, 20}, 2));
    const Sdf waves = unite(unite(arc({48, 48}, 26, 4.5f, 150, 210), arc({48, 48}, 36, 4.5f, 155, 205)),
                            unite(arc({48, 48}, 26, 4.5f, -30, 30), arc({48, 48}, 36, 4.5f, -25, 25)));
    return unite(unite(phone, circle({48, 70}, 2.5f)), waves);
}

Sdf video() {
    const Sdf body = roundedRect({40, 48}, {26, 20}, 7);
    const Sdf lens = grow(polygon({{66, 48}, {84, 34}, {84, 62}}), 2);
    // The play triangle is cut from the body alone, before the lens joins.
    return unite(subtract(body, grow(polygon({{33, 38}, {49, 48}, {33, 58}}), 1)), lens);
}

Sdf shop() {
    const Sdf basket = grow(polygon({{24, 30}, {80, 30}, {72, 60}, {32, 60}}), 3);
    const Sdf handle = capsule({12, 20}, {24, 26}, 4);
    const Sdf rail = capsule({30, 66}, {74, 66}, 3);
    return unite(unite(basket, handle), unite(rail, unite(circle({36, 78}, 7), circle({70, 78}, 7))));
}

Sdf garage() {
    const Sdf house =
        grow(polygon({{48, 14}, {84, 40}, {80, 44}, {80, 82}, {16, 82}, {16, 44}, {12, 40}}), 2);
    Sdf door = roundedRect({48, 64}, {20, 16}, 1);
    // The slats go in after the door is cut, or the cut would remove them. They are 34 wide in a
    // 40-wide opening, which leaves 3 pixels clear on either side.
    Sdf cut = subtract(house, door);
    for (float y : {54.0f, 64.0f, 74.0f}) {
        cut = unite(cut, roundedRect({48, y}, {17, 2.5f}, 1));
    }
    return cut;
}

Sdf trophy() {
    // The rectangle starts at y 14 and slices the top off the circle, which gives the cup its flat
    // rim.
    const Sdf cup = intersect(circle({48, 22}, 30), roundedRect({48, 36}, {30, 22}, 0));
    const Sdf handles = unite(ring({24, 34}, 10, 5), ring({72, 34}, 10, 5));
    const Sdf stem = polygon({{43, 54}, {53, 54}, {56, 70}, {40, 70}});
    const Sdf base = roundedRect({48, 76}, {20, 7}, 3);
    return unite(unite(cup, handles), unite(stem, base));
}

Sdf share() {
    const Vector2 a{28, 48}, b{68, 26}, c{68, 70};
    return unite(unite(circle(a, 11), unite(circle(b, 11), circle(c, 11))),
                 unite(capsule(a, b, 3.5f), capsule(a, c, 3.5f)));
}

Sdf home() {
    const Sdf roof = grow(polygon({{48, 14}, {86, 46}, {10, 46}}), 2);
    const Sdf walls = roundedRect({48, 62}, {24, 20}, 2);
    // The door reaches y 83, one pixel past the foot of the walls at 82, so it opens through the
    // bottom edge instead of leaving a sliver.
    return subtract(unite(roof, walls), roundedRect({48, 72}, {7, 11}, 2));
}

Sdf restart() {
    // The sweep from -40 to 250 degrees leaves 70 degrees open at the top right. The arrowhead
    // covers the end at -40, near (68, 33).
    const Sdf loop = arc({48, 50}, 26, 10, -40, 250);
    const Sdf head = grow(polygon({{60, 14}, {84, 30}, {58, 42}}), 2);
    return unite(loop, head);
}

Sdf cross() {
    return unite(capsule({26, 26}, {70, 70}, 8), capsule({70, 26}, {26, 70}, 8));
}

Sdf check() {
    return unite(capsule({20, 50}, {40, 70}, 8), capsule({40, 70}, {76, 28}, 8));
}

Sdf plus() {
    return unite(capsule({48, 18}, {48, 78}, 9), capsule({18, 48}, {78, 48}, 9));
}

DeferredPicture icon(const Sdf& glyph) {
    // The callback leaves this function inside the picture, so it captures the glyph by value; a
    // reference would dangle.
    return {96, 96, [=](Bitmap& b) {
                Painter p(b);
                p.shadow(glyph, {0, 3}, 3, withAlpha(Color::black(), 0.35f));
                p.fill(glyph, Painter::linear({0, 12}, Color::white(), {0, 84}, Color::fromHex(0xE4E9F5FF)));
            }};
}

} // namespace

void IconArt::paint(SpriteAtlas& atlas) {
    struct Named {
        const char* name;
        Sdf glyph;
    };
    const Named icons[] = {
        {"settings", gear()},
        {"pause", unite(roundedRect({34, 48}, {9, 30}, 4), roundedRect({62, 48}, {9, 30}, 4))},
        {"play", grow(polygon({{32, 20}, {76, 48}, {32, 76}}), 4)},
        {"sound", sound()},
        {"sound_off", soundOff()},
        {"music", music()},
        {"vibration", vibration()},
        {"video", video()},
        {"shop", shop()},
        {"garage", garage()},
        {"trophy", trophy()},
        {"share", share()},
        {"home", home()},
        {"restart", restart()},
        {"close", cross()},
        {"check", check()},
        {"plus", plus()},
    };
    for (const Named& n : icons) {
        atlas.add(std::string("icon_") + n.name, icon(n.glyph));
    }
}

} // namespace engine
