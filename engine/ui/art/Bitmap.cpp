/*
 * Holds a float picture with colour already multiplied by alpha, and goes to 8-bit only at the
 * end. `blend` takes a straight-alpha colour and multiplies it in, `draw` adds a source that is
 * already premultiplied, and `toRgba8` divides the alpha back out. Both painting methods clip to
 * the picture, so callers may paint past its edges.
 */
#include "engine/ui/art/Bitmap.h"

#include "engine/math/Math.h"
#include "engine/util/WorkCounters.h"

#include <cassert>
#include <cmath>

namespace engine {

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color::clear()) {
    assert(width > 0 && height > 0);
    WorkCounters::countPicture();
}

void Bitmap::blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // Alpha times coverage is the weight: white at alpha 0.5 and coverage 0.5 over an empty pixel
    // stores 0.25 in all four channels.
    const float a = math::clamp01(color.a * coverage);
    if (a <= 0.0f) {
        return;
    }
    Color& d = pixels_[index(x, y)];
    const float keep = 1.0f - a;
    d = {color.r * a + d.r * keep, color.g * a + d.g * keep, color.b * a + d.b * keep, a + d.a * keep};
}

void Bitmap::draw(const Bitmap& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) {
            continue;
        }
        for (int sx = 0; sx < src.width_; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) {
                continue;
            }
            const Color& s = src.at(sx, sy);
            Color& d = pixels_[index(tx, ty)];
            const float keep = 1.0f - s.a;
            d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
        }
    }
}

std::vector<std::uint8_t> Bitmap::toRgba8() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255.0f)); };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        // At or below 1e-6 the colour becomes black instead of dividing by nearly zero; the alpha
        // byte rounds to 0 there anyway.
        const float inv = c.a > 1e-6f ? 1.0f / c.a : 0.0f;
        out[i * 4 + 0] = byte(c.r * inv);
        out[i * 4 + 1] = byte(c.g * inv);
        out[i * 4 + 2] = byte(c.b * inv);
        out[i * 4 + 3] = byte(c.a);
    }
    return out;
}

} // namespace engine
