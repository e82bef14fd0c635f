#pragma once

#include "engine/render/RenderQuality.h"

#include <string_view>

namespace game {

/// The renderer's quality tier, chosen at start: a software rasterizer or a device of the 2 GB memory
/// class gets the low tier, the 4 GB class the medium one, every other device the full look. The
/// "GraphicsTier" setting (or --quality) naming a tier overrides the choice.
class GraphicsTier {
public:
    /// The setting's key; "low", "medium" or "high", anything else leaves the choice automatic.
    static constexpr const char* kSetting = "GraphicsTier";

    static engine::RenderQuality::Tier choose(std::string_view glRenderer, int totalMemoryMB,
                                              std::string_view setting = "");
};

} // namespace game
