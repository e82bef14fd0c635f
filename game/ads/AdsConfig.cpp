/*
 * Maps placements to identifiers and back, and fills that table and the network settings from
 * JSON. The defaults are in place from construction and fill() overwrites only what the document
 * gives, so a partial file is enough. load() and parse() log an error and return defaults, while
 * read() hands the message to its caller.
 */
#include "game/ads/AdsConfig.h"

#include "engine/util/ContentFile.h"
#include "engine/util/Log.h"
#include "game/data/ContentChecks.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Indexed by the enum's number, so the order must match AdPlacement. Rewarded is 11, which makes
// 12 names; one too few would leave a null entry for defaultIds() to copy.
constexpr std::array<const char*, AdsConfig::kPlacementCount> kNames{
    "Default",  "MainMenu",    "Selection",   "LevelSuccess", "LevelFailure", "Pause",
    "Gameplay", "Transition1", "Transition2", "AppExit",      "Loading",      "Rewarded"};

// Registered during static initialisation. It reads into a throwaway config and reports only what
// read() returns; a single bad placement is logged by fill() and does not fail the check.
const bool kChecked = addContentCheck([](const std::string& dir) {
    AdsConfig config;
    return AdsConfig::read(dir + "/ads.json", config);
});

std::size_t indexOf(AdPlacement p) {
    return static_cast<std::size_t>(p);
}

} // namespace

std::array<std::string, AdsConfig::kPlacementCount> AdsConfig::defaultIds() {
    std::array<std::string, kPlacementCount> ids;
    for (std::size_t i = 0; i < kPlacementCount; ++i) {
        ids[i] = kNames[i];
    }
    return ids;
}

const char* AdsConfig::nameOf(AdPlacement placement) {
    return kNames[indexOf(placement)];
}

const std::string& AdsConfig::idOf(AdPlacement placement) const {
    return placementIds[indexOf(placement)];
}

// If two placements share an identifier, the one earlier in the enum wins.
AdPlacement AdsConfig::placementOf(std::string_view id, AdPlacement fallback) const {
    for (std::size_t i = 0; i < kPlacementCount; ++i) {
        if (placementIds[i] == id) {
            return static_cast<AdPlacement>(i);
        }
    }
    return fallback;
}

AdsConfig AdsConfig::load(const std::string& path) {
    AdsConfig config;
    if (const auto error = read(path, config)) {
        engine::Log::error("ads: " + *error + ", using the built-in placements");
    }
    return config;
}

std::optional<std::string> AdsConfig::read(const std::string& path, AdsConfig& out) {
    // Filled apart from out, so an error halfway through cannot leave the caller with a mix of old
    // and new values.
    AdsConfig fresh;
    auto error =
        engine::loadContentFile(path, [&](const engine::ContentReader& root) { fresh.fill(root, path); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

AdsConfig AdsConfig::parse(std::string_view text, std::string_view sourceName) {
    AdsConfig config;
    const std::string source(sourceName);
    if (const auto error = engine::parseContent(
            text, sourceName, [&](const engine::ContentReader& root) { config.fill(root, source); })) {
        engine::Log::error("ads: " + *error + ", using the built-in placements");
        // config may be partly filled by now, so a new one is returned.
        return {};
    }
    return config;
}

void AdsConfig::fill(const engine::ContentReader& root, const std::string& source) {
    const nlohmann::json& doc = root.json();
    if (!doc.is_object()) {
        root.fail("must be a JSON object");
    }
    if (const auto it = doc.find("placements"); it != doc.end() && it->is_object()) {
        for (std::size_t i = 0; i < kPlacementCount; ++i) {
            const auto id = it->find(kNames[i]);
            // A placement the file leaves out keeps its default without a log line.
            if (id == it->end()) {
                continue;
            }
            if (id->is_string() && !id->get<std::string>().empty()) {
                placementIds[i] = id->get<std::string>();
            } else {
                engine::Log::error("ads: " + source + ": placement '" + kNames[i] +
                                   "' is not a name, kept '" + placementIds[i] + "'");
            }
        }
    }
    if (const auto it = doc.find("network"); it != doc.end()) {
        network.apply(*it);
    }
}

} // namespace game
