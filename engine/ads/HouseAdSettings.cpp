/*
 * Turns JSON or command-line text into checked settings. Both apply overloads split their input
 * into key and number pairs and hand each to set(), which holds the key names and ranges. One
 * refused entry does not stop the others, so a false result can still leave some settings changed.
 */
#include "engine/ads/HouseAdSettings.h"

#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

namespace engine {

namespace {

bool isChance(double v) {
    return v >= 0.0 && v <= 1.0;
}

// The whole text has to be consumed: "0.8" passes, while "0.8s", " 0.8" and an empty string are
// refused.
bool parseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

bool HouseAdSettings::set(std::string_view key, double value) {
    const auto refuse = [&] {
        Log::error("house ads: setting '" + std::string(key) + "' refused the value " +
                   std::to_string(value));
        return false;
    };
    if (key == "fill" || key == "failure") {
        if (!isChance(value)) {
            return refuse();
        }
        (key == "fill" ? fill : failure) = static_cast<float>(value);
        return true;
    }
    if (key == "seed") {
        // 4294967295 is the largest 32-bit unsigned value; converting a number beyond it would be
        // undefined. A fraction is dropped, so 7.9 becomes 7.
        if (value < 0.0 || value > 4294967295.0) {
            return refuse();
        }
        seed = static_cast<std::uint32_t>(value);
        return true;
    }
    // The remaining keys are all durations, so they share one range check through a pointer to the
    // chosen field.
    float* seconds = key == "latency"                ? &latency
                     : key == "skipSeconds"          ? &skipSeconds
                     : key == "videoSeconds"         ? &videoSeconds
                     : key == "toastSeconds"         ? &toastSeconds
                     : key == "fullScreenGapSeconds" ? &fullScreenGapSeconds
                                                     : nullptr;
    if (!seconds) {
        Log::error("house ads: unknown setting '" + std::string(key) + "'");
        return false;
    }
    if (value < 0.0 || value > 600.0) {
        return refuse();
    }
    *seconds = static_cast<float>(value);
    return true;
}

bool HouseAdSettings::apply(const nlohmann::json& object) {
    if (!object.is_object()) {
        Log::error("house ads: the network settings are not an object");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_number()) {
            Log::error("house ads: setting '" + key + "' is not a number");
            ok = false;
            continue;
        }
        // set() stands first so that it still runs after an earlier failure; with `ok` first, the
        // && would skip every later setting.
        ok = set(key, value.get<double>()) && ok;
    }
    return ok;
}

bool HouseAdSettings::apply(std::string_view text) {
    bool ok = true;
    while (!text.empty()) {
        // Without a comma `find` gives npos, so the pair is all the remaining text and the loop
        // ends after it.
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Empty pairs, as in "fill=0.8,,seed=2" or after a trailing comma, are not errors.
        if (pair.empty()) {
            continue;
        }
        const std::size_t eq = pair.find('=');
        double value = 0.0;
        if (eq == std::string_view::npos || !parseNumber(pair.substr(eq + 1), value)) {
            Log::error("house ads: cannot read the setting '" + std::string(pair) + "'");
            ok = false;
            continue;
        }
        ok = set(pair.substr(0, eq), value) && ok;
    }
    return ok;
}

} // namespace engine
