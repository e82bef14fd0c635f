/*
 * Keeps a picture as one flat run of bytes, four per pixel and row after row, and turns float
 * colours into bytes on the way in and back on the way out. Reading and writing a pixel both rely
 * on the buffer holding exactly width * height * 4 bytes, which the constructors set up or assert.
 * Flipping and PNG writing use that buffer as it lies, without converting it.
 */
#include "engine/render/Image.h"

#include "engine/core/Assert.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cmath>
#include <stb_image_write.h>
#include <utility>

namespace engine {

namespace {
std::uint8_t toByte(float v) {
    // Clamping first keeps out-of-range channels from wrapping in the cast; 0.5 scales to 127.5
    // and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(math::clamp01(v) * 255.0f));
}
} // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    ENGINE_ASSERT(width >= 0 && height >= 0, "negative image size");
    const std::uint8_t px[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        pixels_[i] = px[i % 4];
    }
}

Image::Image(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    ENGINE_ASSERT(pixels_.size() == static_cast<std::size_t>(width) * height * 4, "pixel count mismatch");
}

Color Image::pixel(int x, int y) const {
    ENGINE_ASSERT(x >= 0 && x < width_ && y >= 0 && y < height_, "pixel outside the image");
    // In a picture 10 wide, column 3 of row 2 starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return Color::fromRgba8(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color c) {
    ENGINE_ASSERT(x >= 0 && x < width_ && y >= 0 && y < height_, "pixel outside the image");
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

void Image::flipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Stops at half the height so no pair is swapped back; of 5 rows, 0 and 1 trade with 4 and 3
    // while row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
}

bool Image::writePng(const std::filesystem::path& path) const {
    if (empty()) {
        Log::error("Cannot write " + path.string() + ": the picture is empty");
        return false;
    }
    // The last argument is the byte distance between rows, which are packed without padding.
    if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
        Log::error("Cannot write " + path.string());
        return false;
    }
    return true;
}

} // namespace engine
