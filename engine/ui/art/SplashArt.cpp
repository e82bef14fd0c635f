#include "engine/ui/art/SplashArt.h"

#include "engine/ui/art/ArtColors.h"
#include "engine/ui/art/Bitmap.h"
#include "engine/ui/art/DeferredPicture.h"
#include "engine/ui/art/Painter.h"
#include "engine/ui/art/SpriteAtlas.h"

namespace engine {

namespace {

using namespace shapes;

// Dusk over a deep blue top: stretched over the whole screen, so a narrow strip is enough.
DeferredPicture sky() {
    return {16, 256, [](Bitmap& b) {
                Painter p(b);
                const Sdf all = [](Vector2) { return -10.0f; };
                p.fill(all, [](Vector2 at) {
                    const float t = at.y / 256.0f;
                    const Color top = Color::fromHex(0x1B2A6BFF);
                    const Color mid = Color::fromHex(0x5B5FD0FF);
                    const Color low = Color::fromHex(0xFF9A5AFF);
                    return t < 0.6f ? Color::lerp(top, mid, t / 0.6f)
                                    : Color::lerp(mid, low, (t - 0.6f) / 0.4f);
                });
            }};
}

// Side view of a low sports car, nose to the right, white so an image colour tints it.
DeferredPicture car() {
    return {320, 120, [](Bitmap& b) {
                Painter p(b);
                const Sdf body =
                    unite(roundedRect({160, 78}, {146, 20}, 14),
                          polygon({{70, 62}, {118, 30}, {200, 26}, {252, 58}, {262, 66}, {70, 66}}));
                const Sdf glass = polygon({{104, 60}, {128, 38}, {196, 35}, {234, 60}});
                const Sdf wheels = unite(circle({74, 96}, 20), circle({246, 96}, 20));
                p.shadow(unite(body, wheels), {0, 6}, 8, withAlpha(Color::black(), 0.45f));
                p.fill(body, Painter::linear({0, 26}, Color::white(), {0, 98}, Color::fromHex(0xC8CCD8FF)));
                p.fill(glass, withAlpha(art::kInk, 0.55f));
                p.fill(grow(wheels, 3), art::kInk);
                p.fill(circle({74, 96}, 9), Color::fromHex(0xB8BCC8FF));
                p.fill(circle({246, 96}, 9), Color::fromHex(0xB8BCC8FF));
                p.gloss(body, 26, 60, 0.35f);
            }};
}

// Three quarters of a ring fading out along its sweep, so turning it reads as motion.
DeferredPicture spinner() {
    return {96, 96, [](Bitmap& b) {
                Painter p(b);
                constexpr int kSegments = 12;
                for (int i = 0; i < kSegments; ++i) {
                    const float from = static_cast<float>(i) * 22.5f;
                    const float alpha = 0.15f + 0.85f * static_cast<float>(i) / (kSegments - 1);
                    p.fill(arc({48, 48}, 36, 10, from, from + 24.0f), withAlpha(Color::white(), alpha));
                }
            }};
}

// A long pill drawn at a progress bar's own proportions, so filling it from the left crops it cleanly
// instead of stretching its rounded ends. White so an image colour tints it.
DeferredPicture loadingFill() {
    return {512, 28, [](Bitmap& b) {
                Painter p(b);
                const Sdf pill = roundedRect({256, 14}, {254, 12}, 12);
                p.fill(pill, Painter::linear({0, 2}, Color::white(), {0, 26}, Color::fromHex(0xD0D0D0FF)));
                p.bevel(pill, 5, 0.5f, 0.3f);
                p.gloss(grow(pill, -2), 3, 13, 0.55f);
            }};
}

// A bright core with soft ends, laid behind a bar.
DeferredPicture barGlow() {
    return {128, 48, [](Bitmap& b) {
                Painter p(b);
                p.fill(ellipse({64, 24}, {62, 22}),
                       Painter::radial({64, 24}, 62, withAlpha(Color::white(), 0.95f),
                                       withAlpha(Color::white(), 0.0f)));
            }};
}

} // namespace

void SplashArt::paint(SpriteAtlas& atlas) {
    atlas.add("sky_gradient", sky());
    atlas.add("car_silhouette", car());
    atlas.add("spinner", spinner());
    atlas.add("bar_glow", barGlow());
    atlas.add("loading_fill", loadingFill());
}

} // namespace engine
