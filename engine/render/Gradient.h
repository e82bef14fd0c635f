#pragma once

#include "engine/math/Color.h"
#include "engine/render/Curve.h"

#include <vector>

namespace engine {

/// Colour over a 0..1 span from colour keys and alpha keys, blended linearly between keys and held
/// flat beyond the first and last. With no keys it is opaque white.
class Gradient {
public:
    /// A colour (its alpha unused) at one time.
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };
    /// An opacity at one time.
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    /// Opaque white throughout.
    Gradient() = default;
    /// A two-key gradient from `start` to `end`, alpha included.
    Gradient(Color start, Color end);

    /// Replaces the keys; each list is sorted by time.
    void setKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    /// The keys in time order.
    const std::vector<ColorKey>& colorKeys() const { return colors_; }
    const std::vector<AlphaKey>& alphaKeys() const { return alphas_; }

    /// The colour at t.
    Color evaluate(float t) const;

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
    Curve red_;
    Curve green_;
    Curve blue_;
    Curve alpha_;
};

} // namespace engine
