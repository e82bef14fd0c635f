/*
 * Paints small textures in code and hands out one shared copy of each. The getters hold their
 * texture in a function-local static built by made(), which takes a paint function instead of
 * pixels, so drawing waits until the texture needs its image. Asphalt, grass and concrete paint
 * through noise(), which sums octaves of valueNoise() over the hashed grid of lattice(). Fixed
 * seeds make the grain repeatable.
 */
#include "engine/render/ProceduralTextures.h"

#include <cmath>
#include <functional>

namespace engine {

namespace {

// Hashes a grid point to a repeatable value from 0 to 1. C++ % keeps the sign of x, so the period
// is added before the second %: with period 8, x = -1 becomes 7. The period must be above zero.
float lattice(int x, int y, int period, std::uint32_t seed) {
    // Wrapping the lattice makes the noise tile at the texture's edge.
    const auto ux = static_cast<std::uint32_t>(((x % period) + period) % period);
    const auto uy = static_cast<std::uint32_t>(((y % period) + period) % period);
    // The products overflow, which wraps for unsigned numbers but is undefined for signed ones.
    std::uint32_t h = ux * 374761393u + uy * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float valueNoise(float x, float y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // These weights are flat at 0 and 1, so neighbouring cells join without creases along the grid
    // lines.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = math::lerp(lattice(x0, y0, period, seed), lattice(x0 + 1, y0, period, seed), sx);
    const float bottom =
        math::lerp(lattice(x0, y0 + 1, period, seed), lattice(x0 + 1, y0 + 1, period, seed), sx);
    return math::lerp(top, bottom, sy);
}

// Made when first uploaded, so a run without a renderer never spends time on them.
std::shared_ptr<Texture> made(int size, std::function<Image()> paint,
                              Texture::Filter filter = Texture::Filter::Trilinear,
                              Texture::Wrap wrap = Texture::Wrap::Repeat) {
    return std::make_shared<Texture>(size, size, std::move(paint), filter, wrap);
}

} // namespace

Image ProceduralTextures::noise(int size, Color base, float amount, std::uint32_t seed) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float n = 0.0f;
            float weight = 0.5f;
            int period = 8;
            for (int octave = 0; octave < 5; ++octave) {
                // Coordinates run from 0 to period across the image, so one pixel past the edge
                // lands on a lattice point that wraps to 0. At size 256 the cells shrink from 32
                // pixels to 2 over the five octaves.
                const float scale = static_cast<float>(period) / static_cast<float>(size);
                n += weight * valueNoise(static_cast<float>(x) * scale, static_cast<float>(y) * scale, period,
                                         seed + static_cast<std::uint32_t>(octave));
                weight *= 0.5f;
                period *= 2;
            }
            // The five weights add up to 0.96875, so this maps n to roughly -1 to 1. With amount
            // 0.35, k runs from 0.65 to about 1.35.
            const float k = 1.0f + amount * (2.0f * n / 0.97f - 1.0f);
            image.setPixel(x, y, {base.r * k, base.g * k, base.b * k, 1.0f});
        }
    }
    return image;
}

std::shared_ptr<Texture> ProceduralTextures::asphalt() {
    static const auto t = made(256, [] { return noise(256, Color::fromRgba8(74, 76, 80), 0.35f, 11); });
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::grass() {
    static const auto t = made(256, [] { return noise(256, Color::fromRgba8(92, 146, 64), 0.28f, 23); });
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::concrete() {
    static const auto t = made(256, [] { return noise(256, Color::fromRgba8(160, 158, 152), 0.2f, 37); });
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::hazardStripes() {
    constexpr int kSize = 128;
    static const auto t = made(kSize, [] {
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Bands are 32 pixels wide along x + y. Four fit across the 128 pixels, an even
                // number, so the colours still alternate where the texture repeats.
                const bool yellow = ((x + y) / (kSize / 4)) % 2 == 0;
                image.setPixel(x, y, yellow ? Color::fromRgba8(245, 196, 30) : Color::fromRgba8(30, 30, 32));
            }
        }
        return image;
    });
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::softDot() {
    constexpr int kSize = 64;
    static const auto t = made(
        kSize,
        [] {
            Image image(kSize, kSize);
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    // The half pixel samples at pixel centres and keeps the dot symmetric: x = 0
                    // gives -0.984 and x = 63 gives 0.984.
                    const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                    const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    // Corners lie further than 1 from the centre and clamp to clear. Squaring
                    // softens the rim: halfway out, 0.5 becomes 0.25.
                    const float a = math::clamp01(1.0f - r);
                    image.setPixel(x, y, {1.0f, 1.0f, 1.0f, a * a});
                }
            }
            return image;
        },
        Texture::Filter::Bilinear, Texture::Wrap::Clamp);
    return t;
}

std::shared_ptr<Texture> ProceduralTextures::checker() {
    constexpr int kSize = 64;
    static const auto t = made(
        kSize,
        [] {
            Image image(kSize, kSize);
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const bool light = ((x / 8) + (y / 8)) % 2 == 0;
                    image.setPixel(x, y,
                                   light ? Color::fromRgba8(200, 200, 200) : Color::fromRgba8(120, 120, 120));
                }
            }
            return image;
        },
        Texture::Filter::Point);
    return t;
}

} // namespace engine
