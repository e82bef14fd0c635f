/*
 * Draws the stretchable and round pieces that interface screens are built from, and adds them to
 * the sprite atlas. PanelArt::paint makes a panel, a pill button and a round button for the skin
 * colours in art::kSkinColors, then the pieces that exist once. The builders return pictures with
 * drawing callbacks, which capture their colours and sizes by value because they outlive the call.
 * Inside a callback the order matters, since later layers cover earlier ones.
 */
#include "engine/ui/art/PanelArt.h"

#include "engine/math/Math.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <cmath>
#include <string>

namespace engine {

namespace {

using namespace shapes;

// A rounded card: drop shadow, dark outline, a top-lit gradient face, bevel, a thin inner highlight
// and a sheen over its upper half.
DeferredPicture panel(Color base) {
    return {112, 112, [=](Bitmap& b) {
                Painter p(b);
                const Sdf face = roundedRect({56, 52}, {48, 44}, 26);
                // The face ends at y 96 and the shadow reaches 11 pixels further (5 of offset, 6
                // of blur), to 107, so it fits the 112-pixel canvas.
                p.shadow(face, {0, 5}, 6, withAlpha(Color::black(), 0.35f));
                p.fill(grow(face, 3), darker(base, 0.6f));
                p.fill(face, Painter::linear({0, 8}, lighter(base, 0.18f), {0, 96}, darker(base, 0.12f)));
                p.bevel(face, 10, 0.35f, 0.3f);
                p.innerStroke(grow(face, -4), 2, withAlpha(Color::white(), 0.22f));
                p.gloss(grow(face, -5), 8, 50, 0.16f);
            }};
}

// A chunky button: a darker lip below the face gives it depth, the face is glossy on top. Round
// buttons are discs, the others pills sliced to any width.
DeferredPicture button(Color base, Vector2 size, float radius, bool round) {
    return {static_cast<int>(size.x), static_cast<int>(size.y), [=](Bitmap& b) {
                Painter p(b);
                const float cx = size.x * 0.5f;
                // The 30 pixels are 8 above the face and 22 below it for lip, outline and shadow.
                // At a height of 112 the face spans 8 to 90, the lip ends at 99, the outline at
                // 102 and the shadow at 109.
                const Vector2 half{size.x * 0.5f - 8, (size.y - 30) * 0.5f};
                const Sdf face =
                    round ? circle({cx, 8 + half.y}, half.y) : roundedRect({cx, 8 + half.y}, half, radius);
                const Sdf lip = shift(face, {0, 9});
                const Sdf whole = unite(face, lip);
                p.shadow(whole, {0, 5}, 5, withAlpha(Color::black(), 0.4f));
                p.fill(grow(whole, 3), darker(base, 0.7f));
                p.fill(lip, darker(base, 0.42f));
                p.fill(face, Painter::linear({0, 8}, lighter(base, 0.3f), {0, 8 + 2 * half.y},
                                             darker(base, 0.08f)));
                p.bevel(face, 8, 0.45f, 0.25f);
                // The sheen is clipped to a band over the face's upper half and kept 5 pixels off
                // its edge. It fades to nothing at the face's middle row.
                p.gloss(intersect(grow(face, -5),
                                  roundedRect({cx, 8 + half.y * 0.55f}, {half.x - 6, half.y * 0.5f}, radius)),
                        10, 8 + half.y, 0.38f);
            }};
}

DeferredPicture bar(bool fill) {
    return {
        64, 40, [=](Bitmap& b) {
            Painter p(b);
            // The corner radius equals half the height, which makes the ends full half-circles.
            // Track and fill use the same shape, so they line up when drawn at the same size.
            const Sdf shape = roundedRect({32, 20}, {28, 14}, 14);
            if (fill) {
                // White so an image colour tints it; the shading survives the tint.
                p.fill(shape, Painter::linear({0, 6}, Color::white(), {0, 34}, Color::fromHex(0xD8D8D8FF)));
                p.bevel(shape, 6, 0.5f, 0.3f);
                p.gloss(grow(shape, -3), 7, 20, 0.5f);
            } else {
                p.fill(grow(shape, 2), withAlpha(Color::fromHex(0x0B0F1EFF), 0.9f));
                p.fill(shape, Color::fromHex(0x26304DFF));
                p.innerShadow(shape, 7, 0.55f);
            }
        }};
}

DeferredPicture knob() {
    return {72, 72, [](Bitmap& b) {
                Painter p(b);
                const Sdf c = circle({36, 34}, 26);
                p.shadow(c, {0, 4}, 5, withAlpha(Color::black(), 0.4f));
                p.fill(grow(c, 3), darker(art::kGoldDeep, 0.45f));
                // The gradient starts up and to the left of the disc's centre, so the knob looks
                // lit from that side.
                p.fill(c, Painter::radial({30, 24}, 34, Color::fromHex(0xFFF3B0FF), art::kGold));
                p.bevel(c, 7, 0.4f, 0.35f);
                p.gloss(grow(c, -4), 10, 34, 0.45f);
            }};
}

DeferredPicture glow() {
    return {64, 64, [](Bitmap& b) {
                Painter p(b);
                // The outer colour is white with zero alpha, so only the opacity changes along the
                // fade and the rim doesn't turn grey.
                p.fill(circle({32, 32}, 32),
                       Painter::radial({32, 32}, 32, Color::white(), withAlpha(Color::white(), 0.0f)));
            }};
}

// Light rays for a reward's backdrop: soft wedges fading out from the centre.
DeferredPicture rays() {
    return {192, 192, [](Bitmap& b) {
                Painter p(b);
                const Vector2 c{96, 96};
                constexpr int kRays = 12;
                for (int i = 0; i < kRays; ++i) {
                    // Rays stand 30 degrees apart. The half-width of 0.11 radians makes each about
                    // 12.6 degrees wide, with gaps of about 17.4.
                    const float a = static_cast<float>(i) * 360.0f / kRays * math::kDeg2Rad;
                    const float w = 0.11f;
                    // The tips lie at 110, beyond the gradient's radius of 96, so a ray has faded
                    // out before its straight outer edge could show.
                    const Vector2 tipA{c.x + std::cos(a - w) * 110, c.y + std::sin(a - w) * 110};
                    const Vector2 tipB{c.x + std::cos(a + w) * 110, c.y + std::sin(a + w) * 110};
                    p.fill(polygon({c, tipA, tipB}), Painter::radial(c, 96, withAlpha(Color::white(), 0.9f),
                                                                     withAlpha(Color::white(), 0.0f)));
                }
            }};
}

DeferredPicture white() {
    // A constant distance of -10 counts as deep inside everywhere, so the whole bitmap turns solid
    // white with no soft border.
    return {8, 8, [](Bitmap& b) { Painter(b).fill([](Vector2) { return -10.0f; }, Color::white()); }};
}

} // namespace

void PanelArt::paint(SpriteAtlas& atlas) {
    for (const art::NamedColor& c : art::kSkinColors) {
        const std::string name(c.name);
        // The margins have to clear the rounded corners, which must not stretch. A panel's corner
        // ends at 8 + 26 = 34, within 40, and a pill's at 8 + 30 = 38, within 44.
        atlas.add("panel_" + name, panel(c.color), {40, 44, 40, 40});
        atlas.add("button_" + name, button(c.color, {128, 112}, 30, false), {44, 52, 44, 40});
        // Discs have no straight part to stretch, so they go in without margins. The radius of 0
        // doesn't shape the face, which is a circle here; it only squares the corners of the
        // sheen's band.
        atlas.add("round_" + name, button(c.color, {112, 112}, 0, true));
    }
    // 18 is the bar's 4-pixel border plus its corner radius of 14, so the round ends stay whole at
    // any length.
    atlas.add("bar_back", bar(false), {18, 18, 18, 18});
    atlas.add("bar_fill", bar(true), {18, 18, 18, 18});
    atlas.add("knob", knob());
    atlas.add("glow", glow());
    atlas.add("rays", rays());
    atlas.add("white", white(), {3, 3, 3, 3});
}

} // namespace engine
