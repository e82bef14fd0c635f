#pragma once

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdOrientation.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <string>

namespace engine {

/// What a mediation SDK offers a game: consent-aware start-up, per placement the load, readiness and
/// show of full-screen ads, banner views, and a short system notice. A phone build implements it over a
/// real SDK; the desktop build has the house network. Every event arrives on the main thread, in a
/// later frame than the call that caused it, never from inside a call.
class AdsSdk {
public:
    /// Names one banner view; 0 is never a view.
    using BannerId = std::uint32_t;
    /// The strip across the bottom of the screen that a banner may take, in canvas units of a 1080-unit
    /// high screen. It is the banner's own, as a phone's safe area is the system's: the game lays its
    /// screens out above it.
    static constexpr float kBannerStripHeight = 140.0f;

    virtual ~AdsSdk() = default;

    /// The SDK the running engine has, or null when it has none.
    static AdsSdk* current();

    /// Starts the SDK; `consent` says whether ads may be personalised. Sends `initialised`.
    virtual void initialise(bool consent) = 0;
    /// Requests one ad of `format` for `placement`; while one of that kind is held or loading the call
    /// is left alone. Sends `failedToLoad` when no ad comes.
    virtual void load(AdFormat format, const std::string& placement,
                      AdOrientation orientation = AdOrientation::Portrait) = 0;
    /// Whether an ad of `format` is loaded and may be shown at `placement`.
    virtual bool isReady(AdFormat format, const std::string& placement) const = 0;
    /// Shows the ad waiting at `placement`; ignored when none waits or a full-screen ad is up.
    virtual void show(AdFormat format, const std::string& placement,
                      AdOrientation orientation = AdOrientation::Portrait) = 0;

    /// Makes a hidden banner view for `placement`.
    virtual BannerId createBanner(const std::string& placement) = 0;
    /// Shows, hides or drops a banner view; unknown views are ignored.
    virtual void showBanner(BannerId view) = 0;
    virtual void hideBanner(BannerId view) = 0;
    virtual void destroyBanner(BannerId view) = 0;
    /// Takes every ad off the screen: banners hidden, a full-screen ad closed.
    virtual void hideAll() = 0;
    /// The platform's short on-screen notice.
    virtual void showToast(const std::string& text) = 0;

    /// The SDK has started.
    UiEvent<> initialised;
    /// A load came back empty or failed: format, placement, reason.
    UiEvent<AdFormat, std::string, std::string> failedToLoad;
    /// A full-screen ad went away: format, placement.
    UiEvent<AdFormat, std::string> closed;
    /// A rewarded video played to its end: placement.
    UiEvent<std::string> rewardedCompleted;
};

} // namespace engine
