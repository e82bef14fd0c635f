#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

/// How the house ads network behaves: how often and how fast loads come back, and how long its ads
/// run. Read from the ads configuration file and from `key=value,key=value` text (the command line).
struct HouseAdSettings {
    /// Chance that a load brings an ad, 0 to 1.
    float fill = 1.0f;
    /// Seconds of real time a load takes.
    float latency = 0.5f;
    /// Chance that a load fails with a network error, 0 to 1; drawn before the fill.
    float failure = 0.0f;
    /// Seconds an interstitial or app-open ad runs before its close button shows.
    float skipSeconds = 3.0f;
    /// Seconds a rewarded video runs; closing it earlier forfeits the reward.
    float videoSeconds = 8.0f;
    /// Seconds the short notice stays up.
    float toastSeconds = 2.5f;
    /// Seconds of real time after a full-screen ad closes before an interstitial or app-open ad is
    /// ready again, as real networks cap how often they show; rewarded videos, which the player asks
    /// for, are not held back.
    float fullScreenGapSeconds = 60.0f;
    /// Seed of the fill and failure draws, so a run repeats.
    std::uint32_t seed = 1;

    /// Applies the fields present in a JSON object; a field of the wrong type or range is logged and
    /// left as it was. False when anything was refused.
    bool apply(const nlohmann::json& object);
    /// Applies `fill=0.8,latency=1.5` style text; an unknown key or bad value is logged and skipped.
    /// False when anything was refused.
    bool apply(std::string_view text);

private:
    bool set(std::string_view key, double value);
};

} // namespace engine
