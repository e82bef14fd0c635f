/*
 * Paints the pictures the level screen needs from signed distance shapes and serves them by sprite
 * name. Each picture function returns a size and a painting lambda that captures nothing, so it
 * can run after the function has returned. The mode scenes share a backdrop and a car, and draw
 * from back to front, since later fills cover earlier ones. A single process-wide atlas collects
 * all the pictures on first use, and the public lookup does nothing but ask that atlas.
 */
#include "game/scenes/menu/ModeArt.h"

#include "engine/math/Math.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <cmath>

namespace game {

namespace {

using engine::Bitmap;
using engine::Color;
using engine::Painter;
using engine::Vector2;
using namespace engine::shapes;

constexpr int kWidth = 440;
constexpr int kHeight = 280;
constexpr int kAtlasWidth = 1024;
const Color kShadow = engine::withAlpha(Color::black(), 0.35f);

// The shape turned by `degrees` about `centre` (clockwise on screen).
Sdf turned(Sdf s, Vector2 centre, float degrees) {
    // A shape is turned by rotating the sample point the opposite way and asking the unturned
    // shape there. With 90 degrees, a point 10 below the centre is looked up 10 to its right, so
    // what lay on the right now shows below, which is clockwise because y grows downwards.
    const float a = degrees * engine::math::kDeg2Rad;
    const float c = std::cos(a);
    const float sn = std::sin(a);
    return [s = std::move(s), centre, c, sn](Vector2 p) {
        const Vector2 d{p.x - centre.x, p.y - centre.y};
        return s({centre.x + d.x * c + d.y * sn, centre.y - d.x * sn + d.y * c});
    };
}

// The picture's rounded outline; everything painted stays inside it.
Sdf frame() {
    // The second argument is a half size: 216 by 136 around (220, 140) leaves a margin of 4 pixels
    // on each side.
    return roundedRect({kWidth / 2.0f, kHeight / 2.0f}, {kWidth / 2.0f - 4, kHeight / 2.0f - 4}, 26);
}

// A sky over rolling ground.
void backdrop(Painter& p, Color skyTop, Color skyLow, Color ground) {
    const Sdf outline = frame();
    p.fill(outline, Painter::linear({0, 0}, skyTop, {0, kHeight * 0.7f}, skyLow));
    p.fill(intersect(outline, circle({kWidth * 0.78f, 70}, 36)), engine::withAlpha(Color::white(), 0.55f));
    // Both ellipses are centred below the picture, so only their tops show as hills, at y 300 - 90
    // = 210 and 310 - 80 = 230. The ground gradient starts at the higher of the two.
    const Sdf hills =
        intersect(outline, unite(ellipse({90, 300}, {230, 90}), ellipse({360, 310}, {220, 80})));
    p.fill(hills, Painter::linear({0, 210}, engine::lighter(ground, 0.2f), {0, kHeight}, ground));
    // Comes last so that the darkened edge lies over both sky and hills.
    p.innerShadow(outline, 14, 0.35f);
}

// A chunky cartoon car seen from the side, its centre at `at`, turned by `degrees`.
void car(Painter& p, Vector2 at, float degrees, Color paint) {
    // Every part is laid out upright around `at` and then turned about that same point, which
    // keeps wheels, glass and body together at any angle.
    const Sdf body =
        unite(roundedRect({at.x, at.y}, {70, 20}, 12), roundedRect({at.x - 6, at.y - 24}, {38, 16}, 12));
    const Sdf glass = roundedRect({at.x - 4, at.y - 24}, {28, 9}, 6);
    const Sdf wheels = unite(circle({at.x - 42, at.y + 20}, 17), circle({at.x + 42, at.y + 20}, 17));
    const Sdf hubs = unite(circle({at.x - 42, at.y + 20}, 7), circle({at.x + 42, at.y + 20}, 7));
    const Sdf b = turned(body, at, degrees);
    const Sdf w = turned(wheels, at, degrees);
    p.shadow(unite(b, w), {0, 6}, 6, kShadow);
    // Outlines are the same shape grown by a few pixels and filled with ink first; the coloured
    // fill on top leaves just the rim visible.
    p.fill(grow(b, 4), engine::art::kInk);
    // The gradient is set in picture coordinates and does not turn with the car, so even an
    // upside-down car is lit from above.
    p.fill(b, Painter::linear({0, at.y - 40}, engine::lighter(paint, 0.3f), {0, at.y + 20}, paint));
    p.bevel(b, 5, 0.45f, 0.3f);
    p.fill(turned(glass, at, degrees), Color::fromHex(0xBFE8FFFF));
    p.fill(grow(w, 3), engine::art::kInk);
    p.fill(w, Color::fromHex(0x2A2A33FF));
    p.fill(turned(hubs, at, degrees), Color::fromHex(0xD9DDE6FF));
}

engine::DeferredPicture arcade() {
    return {
        kWidth, kHeight, [](Bitmap& b) {
            Painter p(b);
            backdrop(p, Color::fromHex(0xFF7A2EFF), Color::fromHex(0xFFD36BFF), Color::fromHex(0x5FAE3BFF));
            const Sdf ramp = polygon({{40, 250}, {190, 250}, {190, 170}});
            p.shadow(ramp, {0, 4}, 5, kShadow);
            p.fill(grow(ramp, 3), engine::art::kInk);
            p.fill(ramp,
                   Painter::linear({0, 170}, Color::fromHex(0xFFC21FFF), {0, 250}, engine::art::kGoldDeep));
            // The negative angle lifts the right-hand end, as if the car had just left the ramp
            // that rises to the right.
            car(p, {290, 120}, -18, engine::art::kRed);
            // A stopwatch: the clock the run races against.
            const Sdf watch = circle({86, 86}, 44);
            p.fill(grow(watch, 4), engine::art::kInk);
            p.fill(watch, Color::white());
            p.fill(ring({86, 86}, 36, 5), engine::art::kRed);
            p.fill(capsule({86, 86}, {86, 60}, 4), engine::art::kInk);
            p.fill(capsule({86, 86}, {106, 94}, 4), engine::art::kInk);
            p.fill(roundedRect({86, 36}, {12, 7}, 3), engine::art::kInk);
        }};
}

engine::DeferredPicture racing() {
    return {
        kWidth, kHeight, [](Bitmap& b) {
            Painter p(b);
            backdrop(p, Color::fromHex(0x2E6BFFFF), Color::fromHex(0x9AD8FFFF), Color::fromHex(0x4C9E3AFF));
            const Sdf road = polygon({{0, 236}, {kWidth, 236}, {kWidth, kHeight}, {0, kHeight}});
            p.fill(intersect(frame(), road), Color::fromHex(0x3A3F4EFF));
            p.fill(intersect(frame(), polygon({{0, 254}, {kWidth, 254}, {kWidth, 258}, {0, 258}})),
                   Color::fromHex(0xF4F4F4C0));
            // Height places the cars on the road: wheels reach 20 + 17 below the centre plus 3 of
            // ink, so this one ends at 196 + 40 = 236, the road's upper edge. The next ends at
            // 254, and is painted later because it stands nearer.
            car(p, {140, 196}, 0, engine::art::kBlue);
            car(p, {310, 214}, 0, engine::art::kOrange);
            // The chequered flag of the finish.
            const Sdf pole = capsule({344, 150}, {344, 40}, 4);
            p.fill(grow(pole, 2), engine::art::kInk);
            p.fill(pole, Color::fromHex(0xD9DDE6FF));
            const Sdf cloth = roundedRect({388, 68}, {42, 28}, 4);
            p.fill(grow(cloth, 3), engine::art::kInk);
            p.fill(cloth, Color::white());
            // Squares are 14 pixels wide (half size 7), and four rows fill the cloth from y 40 to
            // 96. Dark squares are those with an even row plus column; the white cloth shows
            // through as the others. Intersecting trims the first column, which starts at 343
            // while the cloth starts at 346, and keeps the rounded corners.
            for (int row = 0; row < 4; ++row) {
                for (int col = 0; col < 6; ++col) {
                    if ((row + col) % 2 == 0) {
                        p.fill(intersect(cloth,
                                         roundedRect({350.0f + col * 14.0f, 47.0f + row * 14.0f}, {7, 7}, 0)),
                               engine::art::kInk);
                    }
                }
            }
        }};
}

engine::DeferredPicture challenge() {
    return {
        kWidth, kHeight, [](Bitmap& b) {
            Painter p(b);
            backdrop(p, Color::fromHex(0x5B2BB8FF), Color::fromHex(0xC07CFFFF), Color::fromHex(0x3E7E34FF));
            // A loop of arrow around an upside-down car: the flips the level asks for.
            const Sdf loop = arc({220, 130}, 96, 16, 200, 520);
            const Sdf head = polygon({{150, 48}, {196, 20}, {190, 72}});
            // Arc and head are united before shadow and outline, so no ink line crosses the arrow
            // where they overlap.
            p.shadow(unite(loop, head), {0, 5}, 5, kShadow);
            p.fill(grow(unite(loop, head), 3), engine::art::kInk);
            p.fill(unite(loop, head),
                   Painter::linear({0, 30}, Color::fromHex(0xFFE073FF), {0, 230}, engine::art::kGoldDeep));
            car(p, {220, 132}, 180, engine::art::kGreen);
        }};
}

engine::DeferredPicture levelFrame() {
    return {128, 128, [](Bitmap& b) {
                Painter p(b);
                // The half sizes 60 and 48 leave a band 12 pixels wide with an empty middle, so
                // the framed picture stays visible.
                const Sdf band =
                    subtract(roundedRect({64, 64}, {60, 60}, 26), roundedRect({64, 64}, {48, 48}, 18));
                p.shadow(band, {0, 0}, 4, engine::withAlpha(engine::art::kGold, 0.8f));
                p.fill(band,
                       Painter::linear({0, 4}, Color::fromHex(0xFFF1A8FF), {0, 124}, engine::art::kGoldDeep));
                p.bevel(band, 4, 0.5f, 0.3f);
            }};
}

const engine::SpriteAtlas& atlas() {
    // Content, not scene state: painted once and shared by every engine of the process.
    static const engine::SpriteAtlas shared = [] {
        engine::SpriteAtlas a;
        a.add("mode_arcade", arcade());
        a.add("mode_racing", racing());
        a.add("mode_challenge", challenge());
        // The borders of 40 hold the whole rounded corners, whose inner curve ends at 16 + 18 =
        // 34, so stretching the frame does not distort them.
        a.add("level_frame", levelFrame(), {40, 40, 40, 40});
        // Packing follows the last add. At 1024 wide, two 440-pixel scenes fit side by side (880)
        // but a third does not.
        a.pack(kAtlasWidth);
        return a;
    }();
    return shared;
}

} // namespace

std::shared_ptr<engine::Sprite> ModeArt::sprite(std::string_view name) {
    return atlas().sprite(name);
}

} // namespace game
