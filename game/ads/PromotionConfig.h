#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One self-promotion banner: the promoted app's name, its store identifiers and its colour.
struct PromotionBanner {
    std::string Name;
    /// The Android package id.
    std::string bannerLink;
    /// The iOS app id.
    std::string appStoreId;
    engine::Color color = engine::Color::white();
};

/// The cross-promotion and sharing configuration, read from "promotion.json" in the content folder.
struct PromotionConfig {
    /// The spreadsheet service's document address, which the sheet identifier follows.
    std::string sheetService = "https://docs.google.com/spreadsheets/d/";
    std::string sheetId;
    /// The promoted game's store page until a fetch finds another.
    std::string promotedPage;
    /// The game's own link, shared by the share button.
    std::string shareLink;
    /// "IOS" or "Android": which store the banners open.
    std::string platform = "Android";
    int defaultBanner = 0;
    bool randomBanner = false;
    std::vector<PromotionBanner> banners;

    /// Reads the file; a missing or broken file, or a bad entry, is logged in one line and leaves the
    /// defaults in its place.
    static PromotionConfig load(const std::string& path);
    static PromotionConfig parse(std::string_view text, std::string_view sourceName);
    /// The configuration of the content folder, read once.
    static const PromotionConfig& shared();
};

} // namespace game
