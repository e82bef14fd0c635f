#pragma once

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

/// Textures drawn by code: each is made on first use and shared for the rest of the process.
class ProceduralTextures {
public:
    /// Dark road surface with fine grain.
    static std::shared_ptr<Texture> asphalt();
    /// Tufty green ground.
    static std::shared_ptr<Texture> grass();
    /// Pale poured concrete.
    static std::shared_ptr<Texture> concrete();
    /// Diagonal warning stripes, yellow on black.
    static std::shared_ptr<Texture> hazardStripes();
    /// A soft white dot fading to clear, for particles.
    static std::shared_ptr<Texture> softDot();
    /// Light and dark grey squares, 8 across.
    static std::shared_ptr<Texture> checker();

    /// Tileable value noise of `size` pixels: grain round `base`, `amount` the brightness swing.
    static Image noise(int size, Color base, float amount, std::uint32_t seed);
};

} // namespace engine
