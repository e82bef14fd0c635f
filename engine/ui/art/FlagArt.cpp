/*
 * Paints small national flags for an atlas from a table of codes and drawing functions. `Cloth`
 * turns fractions of the flag into pixels and clips what is drawn to the rounded cloth, so table
 * entries can run past its edges. `paintFlag` puts a shadow under the entry's drawing and a wave,
 * gloss and edge line over it. `paint` and `codes` walk the same table, so an entry added there
 * shows up in both.
 */
#include "engine/ui/art/FlagArt.h"

#include "engine/math/Math.h"
#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace engine {

namespace {

using namespace shapes;

constexpr float kW = 96.0f;
constexpr float kH = 64.0f;
// The cloth inside the picture, leaving room for its shadow.
constexpr float kLeft = 4.0f;
constexpr float kTop = 4.0f;
// 4 + 88 leaves 4 of the 96 pixels free at the right, while 4 + 54 leaves 6 of the 64 below, where
// the shadow drops by 3.
constexpr float kClothW = 88.0f;
constexpr float kClothH = 54.0f;

// Shifts the colour up one byte and adds full alpha: 0x0055A4 becomes 0x0055A4FF.
Color hex(std::uint32_t rgb) {
    return Color::fromHex((rgb << 8) | 0xFF);
}

// Draws flag elements clipped to the cloth, in cloth coordinates (0..1 across and down).
class Cloth {
public:
    // Keeps a reference to the painter, so a cloth must not outlive it.
    explicit Cloth(Painter& p)
        : p_(p),
          shape_(roundedRect({kLeft + kClothW / 2, kTop + kClothH / 2}, {kClothW / 2, kClothH / 2}, 5)) {}

    const Sdf& shape() const { return shape_; }
    // Across and down scale differently, by 88 and 54 pixels: (0.5, 0.5) lands on (48, 31).
    static Vector2 at(float u, float v) { return {kLeft + u * kClothW, kTop + v * kClothH}; }
    static float sx(float u) { return u * kClothW; }
    static float sy(float v) { return v * kClothH; }

    void fill(const Sdf& s, Color c) { p_.fill(intersect(shape_, s), c); }
    // Takes the four edges and converts them to the centre and half sizes `roundedRect` wants.
    // Entries pass -0.1 or 1.1 for edges that should be lost outside the cloth, clear of its
    // rounded border.
    void band(float u0, float v0, float u1, float v1, Color c) {
        fill(roundedRect(at((u0 + u1) / 2, (v0 + v1) / 2), {sx(u1 - u0) / 2 + 0.01f, sy(v1 - v0) / 2 + 0.01f},
                         0),
             c);
    }
    // Stacks stripes from the top, each as high as its share of the total weight: {1, 2, 1} gives
    // 0.25, 0.5 and 0.25. Weights, when given, need one value per colour. A single colour fills
    // the whole cloth.
    void horizontal(const std::vector<Color>& colors, const std::vector<float>& weights = {}) {
        float total = 0.0f;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            total += weights.empty() ? 1.0f : weights[i];
        }
        float v = 0.0f;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const float h = (weights.empty() ? 1.0f : weights[i]) / total;
            // Overlap the next stripe a little so no seam shows between them.
            band(-0.1f, v, 1.1f, v + h + (i + 1 < colors.size() ? 0.02f : 0.1f), colors[i]);
            v += h;
        }
    }
    // Columns all have one width, so wider ones are made by repeating a colour. Each column covers
    // the overlap of the one before it, which keeps the borders in their exact places.
    void vertical(const std::vector<Color>& colors) {
        const float w = 1.0f / static_cast<float>(colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) {
            band(w * static_cast<float>(i), -0.1f,
                 w * static_cast<float>(i + 1) + (i + 1 < colors.size() ? 0.02f : 0.1f), 1.1f, colors[i]);
        }
    }
    // A cross set towards the hoist, as on the Nordic flags; `width` is a fraction of the height.
    void nordic(Color c, float width) {
        band(-0.1f, 0.5f - width / 2, 1.1f, 0.5f + width / 2, c);
        const float u = 0.36f;
        // Converts a fraction of the height into one of the width, so both arms are equally thick:
        // 0.2 gives 10.8 pixels either way.
        const float half = width * kClothH / kClothW / 2;
        band(u - half, -0.1f, u + half, 1.1f, c);
    }
    // The radius is a fraction of the height, as for `disc`, so shapes stay round on the oblong
    // cloth. The `shapes::` prefix is needed because this method hides the free function of the
    // same name.
    void star(float u, float v, float r, Color c, float rot = 0.0f) {
        fill(shapes::star(at(u, v), sy(r), sy(r) * 0.4f, 5, rot), c);
    }
    void disc(float u, float v, float r, Color c) { fill(circle(at(u, v), sy(r)), c); }

private:
    Painter& p_;
    Sdf shape_;
};

// The code is a string literal, so the pointer stays valid when a flag is copied.
struct Flag {
    const char* code;
    std::function<void(Cloth&)> draw;
};

const Color kWhite = hex(0xFFFFFF);

// Builds a new table on each call. Its order is the order `codes` reports, and each entry paints
// its field first and its emblems over it.
std::vector<Flag> flags() {
    return {
        {"fr",
         [](Cloth& c) {
             c.vertical({hex(0x0055A4), kWhite, hex(0xEF4135)});
         }},
        {"it",
         [](Cloth& c) {
             c.vertical({hex(0x009246), kWhite, hex(0xCE2B37)});
         }},
        {"de",
         [](Cloth& c) {
             c.horizontal({hex(0x111111), hex(0xDD0000), hex(0xFFCE00)});
         }},
        {"ru",
         [](Cloth& c) {
             c.horizontal({kWhite, hex(0x0039A6), hex(0xD52B1E)});
         }},
        {"nl",
         [](Cloth& c) {
             c.horizontal({hex(0xAE1C28), kWhite, hex(0x21468B)});
         }},
        {"be",
         [](Cloth& c) {
             c.vertical({hex(0x111111), hex(0xFDDA24), hex(0xEF3340)});
         }},
        {"ie",
         [](Cloth& c) {
             c.vertical({hex(0x169B62), kWhite, hex(0xFF883E)});
         }},
        {"at",
         [](Cloth& c) {
             c.horizontal({hex(0xC8102E), kWhite, hex(0xC8102E)});
         }},
        {"pl",
         [](Cloth& c) {
             c.horizontal({kWhite, hex(0xDC143C)});
         }},
        {"ua",
         [](Cloth& c) {
             c.horizontal({hex(0x0057B7), hex(0xFFD700)});
         }},
        {"id",
         [](Cloth& c) {
             c.horizontal({hex(0xCE1126), kWhite});
         }},
        {"es",
         [](Cloth& c) {
             c.horizontal({hex(0xAA151B), hex(0xF1BF00), hex(0xAA151B)}, {1, 2, 1});
         }},
        {"ng",
         [](Cloth& c) {
             c.vertical({hex(0x008751), kWhite, hex(0x008751)});
         }},
        {"jp",
         [](Cloth& c) {
             c.horizontal({kWhite});
             c.disc(0.5f, 0.5f, 0.3f, hex(0xBC002D));
         }},
        {"bd",
         [](Cloth& c) {
             c.horizontal({hex(0x006A4E)});
             c.disc(0.45f, 0.5f, 0.3f, hex(0xF42A41));
         }},
        {"se",
         [](Cloth& c) {
             c.horizontal({hex(0x006AA7)});
             c.nordic(hex(0xFECC00), 0.2f);
         }},
        {"no",
         [](Cloth& c) {
             c.horizontal({hex(0xBA0C2F)});
             // The narrower blue cross leaves a white border of (0.28 - 0.14) / 2 = 0.07 of the
             // height on each side.
             c.nordic(kWhite, 0.28f);
             c.nordic(hex(0x00205B), 0.14f);
         }},
        {"dk",
         [](Cloth& c) {
             c.horizontal({hex(0xC8102E)});
             c.nordic(kWhite, 0.16f);
         }},
        {"fi",
         [](Cloth& c) {
             c.horizontal({kWhite});
             c.nordic(hex(0x003580), 0.24f);
         }},
        {"ch",
         [](Cloth& c) {
             c.horizontal({hex(0xDA291C)});
             // The fractions differ because u and v scale differently: the upright is 12.3 by 32.4
             // pixels and the crossbar 35.2 by 10.8, close to equal arms.
             c.band(0.5f - 0.07f, 0.2f, 0.5f + 0.07f, 0.8f, kWhite);
             c.band(0.5f - 0.2f, 0.5f - 0.1f, 0.5f + 0.2f, 0.5f + 0.1f, kWhite);
         }},
        {"gb",
         [](Cloth& c) {
             c.horizontal({hex(0x012169)});
             const Vector2 a = Cloth::at(0, 0), b = Cloth::at(1, 1), d = Cloth::at(0, 1), e = Cloth::at(1, 0);
             // Both diagonals are joined into one shape per colour, white below and red above. The
             // upright cross must come after them, since it cuts through their middle.
             c.fill(unite(capsule(a, b, 6), capsule(d, e, 6)), kWhite);
             c.fill(unite(capsule(a, b, 2), capsule(d, e, 2)), hex(0xC8102E));
             c.band(-0.1f, 0.5f - 0.17f, 1.1f, 0.5f + 0.17f, kWhite);
             c.band(0.5f - 0.1f, -0.1f, 0.5f + 0.1f, 1.1f, kWhite);
             c.band(-0.1f, 0.5f - 0.1f, 1.1f, 0.5f + 0.1f, hex(0xC8102E));
             c.band(0.5f - 0.06f, -0.1f, 0.5f + 0.06f, 1.1f, hex(0xC8102E));
         }},
        {"us",
         [](Cloth& c) {
             std::vector<Color> stripes;
             for (int i = 0; i < 13; ++i) {
                 stripes.push_back(i % 2 == 0 ? hex(0xB22234) : kWhite);
             }
             c.horizontal(stripes);
             // The canton ends at 7/13, exactly where the eighth stripe begins. Its dots only
             // suggest the stars: four rows of five, with odd rows moved by half the 0.08 column
             // step.
             c.band(-0.1f, -0.1f, 0.42f, 7.0f / 13.0f, hex(0x3C3B6E));
             for (int row = 0; row < 4; ++row) {
                 for (int col = 0; col < 5; ++col) {
                     c.disc(0.05f + 0.08f * static_cast<float>(col) + (row % 2 ? 0.04f : 0.0f),
                            0.07f + 0.12f * static_cast<float>(row), 0.025f, kWhite);
                 }
             }
         }},
        {"gr",
         [](Cloth& c) {
             std::vector<Color> stripes;
             for (int i = 0; i < 9; ++i) {
                 stripes.push_back(i % 2 == 0 ? hex(0x0D5EAF) : kWhite);
             }
             c.horizontal(stripes);
             c.band(-0.1f, -0.1f, 0.37f, 5.0f / 9.0f, hex(0x0D5EAF));
             // The crossbar fills the third of the five stripe heights the canton covers. The
             // upright is centred at 0.185, half of 0.37, and its 6.16 pixels nearly match the
             // bar's 6.
             c.band(-0.1f, 2.0f / 9.0f, 0.37f, 3.0f / 9.0f, kWhite);
             c.band(0.15f, -0.1f, 0.22f, 5.0f / 9.0f, kWhite);
         }},
        {"ca",
         [](Cloth& c) {
             c.vertical({hex(0xD52B1E), kWhite, kWhite, hex(0xD52B1E)});
             // A simple maple leaf: a star of lobes on a short stem.
             const Vector2 m = Cloth::at(0.5f, 0.47f);
             c.fill(unite(grow(shapes::star(m, 15, 7, 7, 0), 1), capsule(m, {m.x, m.y + 16}, 1.5f)),
                    hex(0xD52B1E));
         }},
        {"br",
         [](Cloth& c) {
             c.horizontal({hex(0x009C3B)});
             c.fill(polygon({Cloth::at(0.5f, 0.1f), Cloth::at(0.92f, 0.5f), Cloth::at(0.5f, 0.9f),
                             Cloth::at(0.08f, 0.5f)}),
                    hex(0xFFDF00));
             c.disc(0.5f, 0.5f, 0.24f, hex(0x002776));
             // Clipping the arc to the disc ends the white band at the disc's edge. The arc's
             // centre is far below, so the band curves only gently.
             c.fill(intersect(circle(Cloth::at(0.5f, 0.5f), Cloth::sy(0.24f)),
                              arc(Cloth::at(0.38f, 1.05f), Cloth::sy(0.62f), 2.5f, 200, 340)),
                    kWhite);
         }},
        {"in",
         [](Cloth& c) {
             c.horizontal({hex(0xFF9933), kWhite, hex(0x138808)});
             const Vector2 m = Cloth::at(0.5f, 0.5f);
             c.fill(ring(m, 7.5f, 1.6f), hex(0x000080));
             // Twelve spokes, 30 degrees apart, make the full turn. They are 7 long, to meet the
             // ring of radius 7.5.
             for (int i = 0; i < 12; ++i) {
                 const float a = static_cast<float>(i) * 30.0f * math::kDeg2Rad;
                 c.fill(capsule(m, {m.x + std::cos(a) * 7, m.y + std::sin(a) * 7}, 0.6f), hex(0x000080));
             }
         }},
        {"cn",
         [](Cloth& c) {
             c.horizontal({hex(0xDE2910)});
             c.star(0.17f, 0.27f, 0.16f, hex(0xFFDE00));
             c.star(0.34f, 0.1f, 0.055f, hex(0xFFDE00), 20);
             c.star(0.41f, 0.2f, 0.055f, hex(0xFFDE00), 45);
             c.star(0.41f, 0.35f, 0.055f, hex(0xFFDE00), 0);
             c.star(0.34f, 0.45f, 0.055f, hex(0xFFDE00), 20);
         }},
        {"vn",
         [](Cloth& c) {
             c.horizontal({hex(0xDA251D)});
             c.star(0.5f, 0.52f, 0.32f, hex(0xFFFF00));
         }},
        {"tr",
         [](Cloth& c) {
             c.horizontal({hex(0xE30A17)});
             // A crescent is a disc minus a smaller one moved sideways. Here the radii are 14.04
             // and 11.34 pixels and the shift 4.4, so the left side stays 7.1 thick while the cut
             // passes the right edge by 1.7 and opens it.
             c.fill(subtract(circle(Cloth::at(0.38f, 0.5f), Cloth::sy(0.26f)),
                             circle(Cloth::at(0.43f, 0.5f), Cloth::sy(0.21f))),
                    kWhite);
             c.star(0.6f, 0.5f, 0.12f, kWhite, -18);
         }},
        {"pk",
         [](Cloth& c) {
             c.vertical({kWhite, hex(0x01411C), hex(0x01411C), hex(0x01411C)});
             // The cut moves up as well as right, so this crescent opens towards the upper right,
             // where the star sits.
             c.fill(subtract(circle(Cloth::at(0.62f, 0.52f), Cloth::sy(0.27f)),
                             circle(Cloth::at(0.68f, 0.45f), Cloth::sy(0.23f))),
                    kWhite);
             c.star(0.73f, 0.36f, 0.1f, kWhite, 20);
         }},
        {"ar",
         [](Cloth& c) {
             c.horizontal({hex(0x74ACDF), kWhite, hex(0x74ACDF)});
             c.fill(shapes::star(Cloth::at(0.5f, 0.5f), Cloth::sy(0.14f), Cloth::sy(0.09f), 16),
                    hex(0xF6B40E));
             c.disc(0.5f, 0.5f, 0.08f, hex(0xF6B40E));
         }},
        {"mx",
         [](Cloth& c) {
             c.vertical({hex(0x006847), kWhite, hex(0xCE1126)});
             c.fill(ring(Cloth::at(0.5f, 0.5f), 7, 3), hex(0x8C5A2B));
             c.disc(0.5f, 0.5f, 0.07f, hex(0x4E7B2D));
         }},
        {"cz",
         [](Cloth& c) {
             c.horizontal({kWhite, hex(0xD7141A)});
             // Starting at (-0.1, -0.1), the slanted edge to (0.5, 0.5) passes exactly through the
             // cloth's corner (0, 0), and the lower edge does the same at (0, 1).
             c.fill(polygon({Cloth::at(-0.1f, -0.1f), Cloth::at(0.5f, 0.5f), Cloth::at(-0.1f, 1.1f)}),
                    hex(0x11457E));
         }},
        {"pt",
         [](Cloth& c) {
             c.horizontal({hex(0xFF0000)});
             // Painted over the red field up to 0.4, the line on which the emblem's layers are
             // centred.
             c.band(-0.1f, -0.1f, 0.4f, 1.1f, hex(0x006600));
             c.fill(ring(Cloth::at(0.4f, 0.5f), 9, 3), hex(0xFFE900));
             c.fill(roundedRect(Cloth::at(0.4f, 0.5f), {5, 6}, 2), kWhite);
             c.fill(roundedRect(Cloth::at(0.4f, 0.5f), {3.5f, 4.5f}, 1.5f), hex(0xD4000B));
         }},
    };
}

// The callback copies the flag, because the table from `flags` is a temporary that is gone once
// `paint` returns.
DeferredPicture paintFlag(const Flag& flag) {
    return {static_cast<int>(kW), static_cast<int>(kH), [=](Bitmap& b) {
                Painter p(b);
                Cloth cloth(p);
                p.shadow(cloth.shape(), {0, 3}, 3, withAlpha(Color::black(), 0.35f));
                flag.draw(cloth);
                // A gentle wave: light and shade bands across the cloth.
                p.fill(cloth.shape(), [](Vector2 q) {
                    // The sine makes 1.3 waves across the cloth. Positive values lighten by up to
                    // 0.16; negative ones darken by up to 0.18, with the minus sign turning them
                    // into a valid alpha.
                    const float w = std::sin((q.x - kLeft) / kClothW * 2.0f * math::kPi * 1.3f + 0.6f);
                    return w > 0.0f ? withAlpha(Color::white(), 0.16f * w)
                                    : withAlpha(Color::black(), -0.18f * w);
                });
                p.gloss(grow(cloth.shape(), -2), kTop, kTop + kClothH * 0.45f, 0.18f);
                // The edge line comes last so that the wave and gloss don't tint it.
                p.innerStroke(cloth.shape(), 1.5f, withAlpha(art::kInk, 0.45f));
            }};
}

} // namespace

// Sprite names are the code with a prefix, such as "flag_fr", so a changed code renames its sprite
// too.
void FlagArt::paint(SpriteAtlas& atlas) {
    for (const Flag& f : flags()) {
        atlas.add(std::string("flag_") + f.code, paintFlag(f));
    }
}

std::vector<std::string> FlagArt::codes() {
    std::vector<std::string> out;
    for (const Flag& f : flags()) {
        out.emplace_back(f.code);
    }
    return out;
}

} // namespace engine
