#include "engine/ui/art/HudArt.h"

#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <vector>

namespace engine {

namespace {

using namespace shapes;

const Color kShadow = withAlpha(Color::black(), 0.4f);

// The numerals are strokes of one thick pen, so they share a weight and read as one typeface.
constexpr float kPen = 21.0f;

Sdf one() {
    return unite(unite(capsule({132, 46}, {132, 204}, kPen), capsule({132, 46}, {92, 78}, kPen * 0.9f)),
                 capsule({96, 204}, {168, 204}, kPen * 0.85f));
}

Sdf two() {
    const Sdf bow = arc({126, 96}, 46, kPen * 2, 190, 385);
    return unite(unite(bow, capsule({166, 118}, {86, 200}, kPen)), capsule({86, 202}, {174, 202}, kPen));
}

Sdf three() {
    const Sdf top = arc({124, 88}, 40, kPen * 2, 200, 450);
    const Sdf bottom = arc({124, 160}, 46, kPen * 2, 270, 520);
    return unite(unite(top, bottom), capsule({112, 124}, {130, 124}, kPen));
}

Sdf go() {
    const Sdf g = unite(arc({98, 112}, 52, 34, 30, 320),
                        unite(capsule({100, 122}, {144, 122}, 15), capsule({144, 122}, {144, 150}, 15)));
    return unite(g, ring({246, 112}, 52, 34));
}

// A raised shape: a soft drop shadow, an ink outline, the face and a bevel that lights its top.
void plate(Painter& p, const Sdf& shape, const Painter::Paint& face, float outline, float drop) {
    p.shadow(shape, {0, drop}, drop, kShadow);
    p.fill(grow(shape, outline), art::kInk);
    p.fill(shape, face);
    p.bevel(shape, drop + 2, 0.4f, 0.3f);
}

// Poster lettering: a soft drop shadow, a thick ink outline, a white rim, then a glossy two-tone face.
void letter(Painter& p, const Sdf& glyph, Color top, Color bottom, float topY, float bottomY) {
    p.shadow(glyph, {0, 10}, 10, kShadow);
    p.fill(grow(glyph, 12), art::kInk);
    p.fill(grow(glyph, 6), Color::white());
    p.fill(glyph, Painter::linear({0, topY}, top, {0, bottomY}, bottom));
    p.bevel(glyph, 8, 0.35f, 0.3f);
    p.gloss(glyph, topY, (topY + bottomY) * 0.5f, 0.35f);
}

DeferredPicture numeral(const Sdf& glyph, Color top, Color bottom) {
    return {256, 256, [=](Bitmap& b) {
                Painter p(b);
                letter(p, glyph, top, bottom, 30, 220);
            }};
}

DeferredPicture goBadge() {
    return {
        352, 232, [](Bitmap& b) {
            Painter p(b);
            const Sdf badge = roundedRect({176, 112}, {160, 96}, 56);
            plate(p, badge,
                  Painter::linear({0, 16}, lighter(art::kGreen, 0.3f), {0, 208}, darker(art::kGreen, 0.25f)),
                  6, 10);
            p.innerStroke(grow(badge, -8), 3, withAlpha(Color::white(), 0.35f));
            letter(p, shift(go(), {6, 0}), Color::fromHex(0xFFF06AFF), Color::fromHex(0xF29A0CFF), 56, 168);
        }};
}

// A pedal: a ribbed metal plate on a round-cornered base, in the button's colour.
DeferredPicture pedal(Color base, bool wide) {
    return {wide ? 176 : 160, 216, [=](Bitmap& b) {
                Painter p(b);
                const float cx = wide ? 88.0f : 80.0f;
                const Sdf plate = roundedRect({cx, 104}, {wide ? 72.0f : 62.0f, 92}, 30);
                const Sdf lip = shift(plate, {0, 8});
                p.shadow(unite(plate, lip), {0, 6}, 6, kShadow);
                p.fill(grow(unite(plate, lip), 4), darker(base, 0.7f));
                p.fill(lip, darker(base, 0.45f));
                p.fill(plate, Painter::linear({0, 12}, lighter(base, 0.35f), {0, 196}, darker(base, 0.1f)));
                p.bevel(plate, 9, 0.45f, 0.25f);
                const float ribHalf = wide ? 46.0f : 38.0f;
                for (float y = 44; y <= 164; y += 30) {
                    const Sdf rib = capsule({cx - ribHalf, y}, {cx + ribHalf, y}, 7);
                    p.fill(shift(rib, {0, 2}), withAlpha(darker(base, 0.6f), 0.8f));
                    p.fill(rib, withAlpha(lighter(base, 0.55f), 0.9f));
                }
                p.gloss(grow(plate, -6), 14, 80, 0.3f);
            }};
}

// A round button with a curved arrow around its face, turning the car's nose one way.
DeferredPicture rotateButton(bool left) {
    return {160, 160, [=](Bitmap& b) {
                Painter p(b);
                const Vector2 c{80, 76};
                const Sdf face = circle(c, 66);
                plate(
                    p, face,
                    Painter::linear({0, 12}, lighter(art::kBlue, 0.3f), {0, 142}, darker(art::kBlue, 0.25f)),
                    4, 6);
                p.gloss(grow(face, -6), 14, 70, 0.3f);
                // Anticlockwise for left, drawn once and mirrored.
                const float s = left ? -1.0f : 1.0f;
                const Sdf bow = arc(c, 38, 16, left ? 200 : -20, left ? 380 : 160);
                const Vector2 tip{c.x + s * 38, c.y + 4};
                const Sdf head =
                    grow(polygon({{tip.x - 22, tip.y}, {tip.x + 22, tip.y}, {tip.x, tip.y + 28}}), 2);
                const Sdf glyph = unite(bow, head);
                p.fill(shift(glyph, {0, 3}), withAlpha(art::kInk, 0.45f));
                p.fill(glyph, Painter::linear({0, 30}, Color::white(), {0, 120}, Color::fromHex(0xDCE6FFFF)));
            }};
}

Sdf flame(Vector2 c, float h) {
    return unite(
        grow(polygon({{c.x, c.y - h}, {c.x + h * 0.42f, c.y + h * 0.1f}, {c.x - h * 0.42f, c.y + h * 0.1f}}),
             2),
        circle({c.x, c.y + h * 0.18f}, h * 0.42f));
}

// The boost button: an orange disc with a two-tone flame.
DeferredPicture boost() {
    return {160, 160, [](Bitmap& b) {
                Painter p(b);
                const Vector2 c{80, 76};
                const Sdf face = circle(c, 66);
                plate(p, face,
                      Painter::radial({70, 50}, 90, lighter(art::kPurple, 0.3f), darker(art::kPurple, 0.3f)),
                      4, 6);
                const Sdf outer = flame({80, 84}, 50);
                p.fill(grow(outer, 4), withAlpha(art::kInk, 0.6f));
                p.fill(outer, Painter::linear({0, 30}, art::kYellow, {0, 120}, art::kOrange));
                p.fill(flame({80, 94}, 28), Painter::linear({0, 66}, Color::white(), {0, 110}, art::kYellow));
                p.gloss(grow(face, -6), 14, 60, 0.25f);
            }};
}

// A red warning board with a U-turn arrow.
DeferredPicture wrongWay() {
    return {224, 224, [](Bitmap& b) {
                Painter p(b);
                const Sdf board = roundedRect({112, 108}, {96, 96}, 34);
                // A white rim inside the ink outline, as road signs have.
                plate(p, grow(board, 6), Painter::solid(Color::white()), 4, 8);
                p.fill(board, Painter::linear({0, 12}, lighter(art::kRed, 0.25f), {0, 204},
                                              darker(art::kRed, 0.25f)));
                p.bevel(board, 10, 0.35f, 0.3f);
                const Sdf turn = unite(arc({112, 96}, 34, 20, 180, 360), capsule({146, 96}, {146, 150}, 10));
                const Sdf stem = capsule({78, 96}, {78, 132}, 10);
                const Sdf head = grow(polygon({{54, 128}, {102, 128}, {78, 164}}), 2);
                const Sdf glyph = unite(unite(turn, stem), head);
                p.fill(shift(glyph, {0, 3}), withAlpha(art::kInk, 0.45f));
                p.fill(glyph, Color::white());
                p.gloss(grow(board, -8), 16, 90, 0.22f);
            }};
}

// White so the image colour tints it: the speed gauge's arc, its hub at the bottom middle so a half-turn
// fill sweeps it from the left over the top, and a ring for round fills.
DeferredPicture gaugeArc() {
    return {192, 100, [](Bitmap& b) {
                Painter p(b);
                const Sdf band = arc({96, 100}, 80, 16, 180, 360);
                p.fill(band, Painter::linear({0, 20}, Color::white(), {0, 100}, Color::fromHex(0xD0D0D0FF)));
                p.gloss(band, 16, 40, 0.4f);
            }};
}

DeferredPicture gaugeRing() {
    return {128, 128, [](Bitmap& b) {
                Painter p(b);
                const Sdf band = ring({64, 64}, 52, 16);
                p.fill(band, Painter::linear({0, 4}, Color::white(), {0, 124}, Color::fromHex(0xD0D0D0FF)));
            }};
}

} // namespace

void HudArt::paint(SpriteAtlas& atlas) {
    atlas.add("count_1", numeral(one(), Color::fromHex(0xB8FF6AFF), Color::fromHex(0x1FA83AFF)));
    atlas.add("count_2", numeral(two(), Color::fromHex(0xFFF06AFF), Color::fromHex(0xF29A0CFF)));
    atlas.add("count_3", numeral(three(), Color::fromHex(0xFFB36AFF), Color::fromHex(0xE0281EFF)));
    atlas.add("count_go", goBadge());
    atlas.add("pedal_gas", pedal(art::kGreen, false));
    atlas.add("pedal_brake", pedal(art::kRed, true));
    atlas.add("rotate_left", rotateButton(true));
    atlas.add("rotate_right", rotateButton(false));
    atlas.add("boost", boost());
    atlas.add("sign_wrong_way", wrongWay());
    atlas.add("gauge_arc", gaugeArc());
    atlas.add("gauge_ring", gaugeRing());
}

} // namespace engine
