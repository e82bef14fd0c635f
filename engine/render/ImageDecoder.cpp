/*
 * Unpacks an encoded picture held in memory with stb_image, checking the byte count and then the
 * header's size before it decodes the pixels and copies them into an Image.
 */
#include "engine/render/ImageDecoder.h"

#include <stb_image.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

std::optional<Image> ImageDecoder::decode(std::string_view bytes) {
    // stb takes the length as an int, so a larger count would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    // The size first, so a huge picture is refused before any pixel is unpacked.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide ||
        h > kMaxSide) {
        return std::nullopt;
    }
    // Asking for 4 channels makes stb expand grey or RGB pictures to RGBA.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgba(pixels,
                                   pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return Image(w, h, std::move(rgba));
}

} // namespace engine
