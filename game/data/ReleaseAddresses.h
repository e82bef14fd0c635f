#pragma once

#include <string_view>

namespace game {

/// Outside addresses of this release; every screen that opens one reads it here.
class ReleaseAddresses {
public:
    /// The game's store page (rating prompts, "rate now").
    static constexpr std::string_view kStorePage =
        "https://play.google.com/store/apps/details?id=com.stuntcar.game";
    /// The privacy policy page (the menu's privacy link).
    static constexpr std::string_view kPrivacyPage = "https://stuntcar.game/privacy";
    /// The developer's page of the store, with our other games (the menu's "more games").
    static constexpr std::string_view kDeveloperPage =
        "https://play.google.com/store/apps/developer?id=StuntCar+Studio";
};

} // namespace game
