/*
 * Describes the reward pictures as sizes with painting callbacks and hands them to an atlas under
 * fixed names. Each callback lays shapes from back to front in pixel coordinates with y pointing
 * down, so the order of its calls decides what covers what. Outlines are made by filling a grown
 * copy of a shape before the shape itself.
 */
#include "engine/ui/art/CurrencyArt.h"

#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {

namespace {

using namespace shapes;

// A four-pointed glint.
void sparkle(Painter& p, Vector2 at, float size, float alpha) {
    // The disc doubles up on the star's middle to make a brighter heart: at alpha 0.9 the overlap
    // reaches 1 - 0.1 * 0.1 = 0.99.
    p.fill(star(at, size, size * 0.22f, 4), withAlpha(Color::white(), alpha));
    p.fill(circle(at, size * 0.18f), withAlpha(Color::white(), alpha));
}

DeferredPicture coin() {
    return {96, 96, [](Bitmap& b) {
                Painter p(b);
                // Centred above the middle to leave room for the shadow: 46 + 40 plus its drop of
                // 4 reaches 90 of 96.
                const Vector2 c{48, 46};
                const Sdf rim = circle(c, 40);
                const Sdf face = circle(c, 31);
                p.shadow(rim, {0, 4}, 4, withAlpha(Color::black(), 0.35f));
                p.fill(grow(rim, 2.5f), Color::fromHex(0x8A4B06FF));
                p.fill(rim, Painter::linear({0, 6}, Color::fromHex(0xFFE37AFF), {0, 86}, art::kGoldDeep));
                p.bevel(rim, 6, 0.5f, 0.3f);
                // The face sits a little lower than the rim: darker edge at the top, light catching its
                // bottom.
                p.fill(face,
                       Painter::radial({40, 36}, 44, Color::fromHex(0xFFD85AFF), Color::fromHex(0xF09A10FF)));
                p.innerShadow(face, 5, 0.35f);
                const Sdf emblem = grow(star(c, 19, 8.5f, 5), 1.5f);
                // A dark copy 2 pixels lower goes first, so the emblem seems to stand up from the
                // face.
                p.fill(shift(emblem, {0, 2}), withAlpha(Color::fromHex(0x9A5200FF), 0.7f));
                p.fill(emblem, Painter::linear({0, 28}, Color::fromHex(0xFFF2B0FF), {0, 66},
                                               Color::fromHex(0xFFC21FFF)));
                // The ellipse spans y 10 to 42, the same range as the gloss, and the intersection
                // keeps the shine on the coin.
                p.gloss(intersect(rim, ellipse({40, 26}, {26, 16})), 10, 42, 0.5f);
                sparkle(p, {68, 22}, 10, 0.9f);
            }};
}

DeferredPicture diamond() {
    return {
        96, 96, [](Bitmap& b) {
            Painter p(b);
            // Girdle corners, the table's corners, and the culet at the bottom.
            const Vector2 gl{10, 36}, gr{86, 36}, tl{30, 16}, tr{66, 16}, bottom{48, 86};
            // These two points split the girdle line. Neighbouring facets share corners exactly,
            // so the six tile the gem without gaps; a corner must move in all of them together.
            const Vector2 tml{40, 36}, tmr{56, 36};
            const Sdf gem = polygon({gl, tl, tr, gr, bottom});
            p.shadow(gem, {0, 4}, 4, withAlpha(Color::black(), 0.35f));
            p.fill(grow(gem, 3), Color::fromHex(0x06306BFF));
            // Facets, each lit differently, so the stone reads as cut.
            p.fill(polygon({gl, tl, tml}), Color::fromHex(0x7FE3FFFF));
            p.fill(polygon({tl, tr, tmr, tml}), Color::fromHex(0xC8F6FFFF));
            p.fill(polygon({tr, gr, tmr}), Color::fromHex(0x4CC4F5FF));
            p.fill(polygon({gl, tml, bottom}), Color::fromHex(0x2E9FEAFF));
            p.fill(polygon({tml, tmr, bottom}), Color::fromHex(0x5BD0FAFF));
            p.fill(polygon({tmr, gr, bottom}), Color::fromHex(0x1673D6FF));
            // A strip 1.6 pixels high along y 36 marks the girdle, drawn after the facets so that
            // they don't cover it.
            p.fill(intersect(gem, roundedRect({48, 36}, {38, 0.8f}, 0)), withAlpha(Color::white(), 0.55f));
            p.bevel(gem, 4, 0.5f, 0.2f);
            sparkle(p, {64, 22}, 12, 0.95f);
        }};
}

// Both states use one silhouette, so swapping lit for unlit doesn't shift the star. The unlit one
// gets an inner shadow in place of bevel, gloss and glint, and looks sunken.
DeferredPicture starPicture(bool lit) {
    return {96, 96, [=](Bitmap& b) {
                Painter p(b);
                const Sdf s = grow(star({48, 50}, 38, 17, 5), 4);
                p.shadow(s, {0, 4}, 4, withAlpha(Color::black(), lit ? 0.35f : 0.25f));
                if (lit) {
                    p.fill(grow(s, 3), Color::fromHex(0xA24F00FF));
                    p.fill(s, Painter::linear({0, 10}, Color::fromHex(0xFFF06AFF), {0, 88},
                                              Color::fromHex(0xFF9A0AFF)));
                    p.bevel(s, 7, 0.55f, 0.3f);
                    p.gloss(intersect(s, ellipse({44, 30}, {30, 20})), 10, 50, 0.45f);
                    sparkle(p, {66, 26}, 9, 0.9f);
                } else {
                    p.fill(grow(s, 3), Color::fromHex(0x1A2033FF));
                    p.fill(s, Painter::linear({0, 10}, Color::fromHex(0x59657FFF), {0, 88},
                                              Color::fromHex(0x343C52FF)));
                    p.innerShadow(s, 7, 0.45f);
                }
            }};
}

DeferredPicture sparklePicture() {
    return {48, 48, [](Bitmap& b) {
                Painter p(b);
                // The glow fades to zero at radius 22, just where the circle ends, so no hard edge
                // shows.
                p.fill(circle({24, 24}, 22), Painter::radial({24, 24}, 22, withAlpha(Color::white(), 0.6f),
                                                             withAlpha(Color::white(), 0.0f)));
                sparkle(p, {24, 24}, 22, 1.0f);
            }};
}

} // namespace

void CurrencyArt::paint(SpriteAtlas& atlas) {
    atlas.add("coin", coin());
    atlas.add("diamond", diamond());
    atlas.add("star", starPicture(true));
    atlas.add("star_unlit", starPicture(false));
    atlas.add("sparkle", sparklePicture());
}

} // namespace engine
