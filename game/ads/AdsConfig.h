#pragma once

#include "engine/ads/HouseAdSettings.h"
#include "game/ads/AdPlacement.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ContentReader;
}

namespace game {

/// The ads configuration: the placement identifier of every `AdPlacement` and the house network's
/// settings, read from "ads.json" in the content folder.
struct AdsConfig {
    static constexpr std::size_t kPlacementCount = static_cast<std::size_t>(AdPlacement::Rewarded) + 1;

    /// Identifiers by placement; each defaults to the member's own name.
    std::array<std::string, kPlacementCount> placementIds = defaultIds();
    engine::HouseAdSettings network;

    /// The identifier `placement` is shown under.
    const std::string& idOf(AdPlacement placement) const;
    /// The placement an identifier names; `fallback` for an unknown one.
    AdPlacement placementOf(std::string_view id, AdPlacement fallback) const;
    /// The member's name, as the configuration file writes it.
    static const char* nameOf(AdPlacement placement);

    /// Reads the file; a missing or broken file, or a bad entry, is logged in one line and leaves the
    /// defaults in its place.
    static AdsConfig load(const std::string& path);
    /// The same from text in memory; `sourceName` names it in the log.
    static AdsConfig parse(std::string_view text, std::string_view sourceName);
    /// Reads the file into `out`; a file that is missing, not JSON, too deep or too large, or not an
    /// object gives the one-line message and leaves `out` as it was.
    static std::optional<std::string> read(const std::string& path, AdsConfig& out);

private:
    void fill(const engine::ContentReader& root, const std::string& source);
    static std::array<std::string, kPlacementCount> defaultIds();
};

} // namespace game
