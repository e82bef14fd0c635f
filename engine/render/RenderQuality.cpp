/*
 * Maps quality tiers to settings and names, and spots software rasterizers by their GL renderer
 * string. parse() compares against name(), so the two stay in step when a name changes.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

RenderQuality RenderQuality::of(Tier tier) {
    switch (tier) {
    case Tier::Low:
        return {Tier::Low, 0, false, 0.5f};
    case Tier::Medium:
        return {Tier::Medium, 1024, false, 0.75f};
    case Tier::High:
        break;
    }
    // High is the header's default member values, so changing those defaults changes this tier.
    return {};
}

bool RenderQuality::softwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 6> kSoftware = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render"};
    // A match anywhere in the string counts, as drivers add versions and other details round the
    // name.
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&lower](std::string_view s) { return lower.find(s) != std::string::npos; });
}

std::optional<RenderQuality::Tier> RenderQuality::parse(std::string_view name) {
    for (const Tier t : {Tier::Low, Tier::Medium, Tier::High}) {
        if (name == RenderQuality::name(t)) {
            return t;
        }
    }
    return std::nullopt;
}

const char* RenderQuality::name(Tier tier) {
    switch (tier) {
    case Tier::Low:
        return "low";
    case Tier::Medium:
        return "medium";
    case Tier::High:
        break;
    }
    return "high";
}

} // namespace engine
