#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How much the renderer spends on a picture. The top tier is the full look; lower tiers give up what
/// costs most on software rasterizers and small phones: shadow filtering, the shadow map itself, and
/// pixels of the 3D view (the UI always keeps full resolution).
struct RenderQuality {
    enum class Tier { Low, Medium, High };

    Tier tier = Tier::High;
    /// Texels along a side of the sun's shadow map; 0 draws no shadow map (cars get blob shadows).
    int shadowMapSize = 2048;
    /// Eight filtered taps round a disc for soft shadows; otherwise one filtered tap.
    bool softShadowTaps = true;
    /// The 3D view's resolution as a fraction of the window's, upscaled before the UI is drawn.
    float renderScale = 1.0f;

    /// The settings of a tier.
    static RenderQuality of(Tier tier);
    /// Whether the GL renderer string names a software rasterizer (llvmpipe, softpipe, SwiftShader...).
    static bool softwareRasterizer(std::string_view glRenderer);
    /// "low", "medium", "high"; nothing for anything else.
    static std::optional<Tier> parse(std::string_view name);
    static const char* name(Tier tier);
};

} // namespace engine
