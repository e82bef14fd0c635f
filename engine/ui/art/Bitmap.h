#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A picture being painted: premultiplied float RGBA, top row first, so layers blend without fringes.
class Bitmap {
public:
    /// A transparent picture.
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The premultiplied colour at a pixel.
    const Color& at(int x, int y) const { return pixels_[index(x, y)]; }
    /// Lays a straight-alpha colour over a pixel with the given coverage (0..1).
    void blend(int x, int y, Color color, float coverage);
    /// Lays another picture over this one with its top-left corner at (x, y).
    void draw(const Bitmap& src, int x, int y);
    /// Straight-alpha 8-bit RGBA, top row first.
    std::vector<std::uint8_t> toRgba8() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

} // namespace engine
