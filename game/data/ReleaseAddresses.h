#pragma once

#include <string_view>

namespace game {

/// Outside addresses of this release; every screen that opens one reads it here.
class ReleaseAddresses {
public:
    /// The game's store page (rating prompts, "rate now").
    static constexpr std::string_view kStorePage =
        "https://play.google.com/store/apps/details?id=com.stuntcar.game";
    /// The privacy policy page (consent dialog, settings).
    static constexpr std::string_view kPrivacyPage = "https://stuntcar.game/privacy";
};

} // namespace game
