#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture of 8-bit RGBA pixels, top row first.
class Image {
public:
    /// An empty picture.
    Image() = default;
    /// A picture of the given size, every pixel `fill`.
    Image(int width, int height, Color fill = Color::clear());
    /// Wraps pixels already laid out top row first, 4 bytes each.
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    /// Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    /// True for a picture of no pixels (what a capture gives when nothing was drawn).
    bool empty() const { return width_ == 0 || height_ == 0; }
    /// Every pixel's four bytes, row after row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// Pixel at column x, row y (0 is the top row).
    Color pixel(int x, int y) const;
    /// Sets one pixel; channels are clamped to 0..1.
    void setPixel(int x, int y, Color c);
    /// Mirrors the rows, e.g. to turn an OpenGL read-back (bottom row first) upright.
    void flipVertically();

    /// Writes a PNG file; false and one log line when it cannot.
    bool writePng(const std::filesystem::path& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace engine
