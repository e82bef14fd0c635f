/*
 * Turns a JSON file into promotion settings, falling back to defaults piece by piece. A file that
 * cannot be read or is not an object yields a default configuration, while a single bad field
 * costs just that field. Other code takes the result through shared(), which loads it on first
 * use.
 */
#include "game/ads/PromotionConfig.h"

#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"
#include "game/data/EconomyContent.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace game {

namespace {
// An absent key is silent; a wrong type is logged. The conversion throws before the assignment, so
// out keeps the value it came in with.
template <typename T>
void read(const nlohmann::json& doc, const char* key, T& out, const std::string& source) {
    const auto it = doc.find(key);
    if (it == doc.end()) {
        return;
    }
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::error("promotion: " + source + ": '" + key +
                           "' has the wrong type, keeping its default");
    }
}

// "#RRGGBB" as an opaque colour; white for anything else.
engine::Color colourOf(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        return engine::Color::white();
    }
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(text.c_str() + 1, &end, 16);
    // A character left over after the hex digits means the text was malformed. Otherwise the shift
    // makes room for full alpha: "#FF8000" becomes 0xFF8000FF.
    return *end ? engine::Color::white()
                : engine::Color::fromHex(static_cast<std::uint32_t>(rgb << 8 | 0xFF));
}
} // namespace

PromotionConfig PromotionConfig::load(const std::string& path) {
    if (const auto text = engine::readTextFile(path)) {
        return parse(*text, path);
    }
    engine::Log::error("promotion: cannot read " + path + ", using the built-in settings");
    return {};
}

PromotionConfig PromotionConfig::parse(std::string_view text, std::string_view sourceName) {
    PromotionConfig config;
    const std::string source(sourceName);
    // With exceptions turned off, broken text gives a discarded value, which fails the object
    // check below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::error("promotion: " + source + " is not a JSON object, using the built-in settings");
        return config;
    }
    read(doc, "sheetService", config.sheetService, source);
    read(doc, "sheetId", config.sheetId, source);
    read(doc, "promotedPage", config.promotedPage, source);
    read(doc, "shareLink", config.shareLink, source);
    read(doc, "platform", config.platform, source);
    read(doc, "defaultBanner", config.defaultBanner, source);
    read(doc, "randomBanner", config.randomBanner, source);
    if (const auto it = doc.find("banners"); it != doc.end() && it->is_array()) {
        for (const nlohmann::json& b : *it) {
            if (!b.is_object()) {
                engine::Log::error("promotion: " + source + ": a banner is not an object, left out");
                continue;
            }
            PromotionBanner banner;
            read(b, "name", banner.Name, source);
            read(b, "bannerLink", banner.bannerLink, source);
            read(b, "appStoreId", banner.appStoreId, source);
            // Stays empty when the key is missing or mistyped, and colourOf then gives white.
            std::string colour;
            read(b, "color", colour, source);
            banner.color = colourOf(colour);
            config.banners.push_back(std::move(banner));
        }
    }
    return config;
}

const PromotionConfig& PromotionConfig::shared() {
    // Initialised once, at the first call, so later edits to the file have no effect during the
    // run and references to its fields stay valid.
    static const PromotionConfig config = load(defaultContentDir() + "/promotion.json");
    return config;
}

} // namespace game
