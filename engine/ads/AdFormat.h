#pragma once

namespace engine {

/// The full-screen ad kinds an ads network serves.
enum class AdFormat { Interstitial, Rewarded, AppOpen };

/// The kind's name for log lines.
constexpr const char* adFormatName(AdFormat f) {
    switch (f) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::AppOpen:
        return "app-open";
    }
    return "?";
}

} // namespace engine
