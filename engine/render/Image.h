#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture of 8-bit RGBA pixels, top row first.
class Image {
public:
    Image() = default;
    /// A picture of the given size, every pixel `fill`.
    Image(int width, int height, Color fill = Color::clear());
    /// Wraps pixels already laid out top row first, 4 bytes each.
    Image(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    /// True for a picture of no pixels (what a capture gives when nothing was drawn).
    bool empty() const { return width_ == 0 || height_ == 0; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// Pixel at column x, row y (0 is the top row).
    Color pixel(int x, int y) const;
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
