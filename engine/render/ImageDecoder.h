#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <string_view>

namespace engine {

/// Turns encoded picture bytes (PNG, JPEG and the other formats stb reads) into an Image.
class ImageDecoder {
public:
    /// Pictures larger than this on either side are refused.
    static constexpr int kMaxSide = 4096;
    /// The picture, or nullopt for bytes that are not one, or one too large.
    static std::optional<Image> decode(std::string_view bytes);
};

} // namespace engine
