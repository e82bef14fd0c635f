#pragma once

#include "engine/ads/AdsSdk.h"
#include "engine/ads/HouseAdCreative.h"
#include "engine/ads/HouseAdOverlay.h"
#include "engine/ads/HouseAdSettings.h"
#include "engine/core/EngineModule.h"
#include "engine/util/Random.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The built-in, offline ads network: it serves the game's own promotion art as full-screen ads with a
/// countdown and a close button, rewarded videos that pay only when played to their end, app-open ads
/// and a bottom banner. Loads take `latency` seconds of real time and come back by the seeded `fill`
/// and `failure` draws; one ad of each kind is held at a time, whatever placement asked for it. Events are
/// queued and sent at the start of the next frame. Showing an interstitial or a rewarded video takes the app
/// through pause and resume, as a phone's ad screen does.
class HouseAdNetwork : public EngineModule, public AdsSdk {
public:
    explicit HouseAdNetwork(HouseAdSettings settings = {});

    /// The promotion art to run, taken in turn; none leaves the cards plain.
    void setCreatives(std::vector<HouseAdCreative> creatives);
    /// The settings the loads use now.
    const HouseAdSettings& settings() const { return settings_; }
    /// New settings for the loads that follow; the fill and failure draws restart from the seed.
    void setSettings(HouseAdSettings settings);

    /// The SDK's operations, served offline.
    void initialise(bool consent) override;
    void load(AdFormat format, const std::string& placement,
              AdOrientation orientation = AdOrientation::Portrait) override;
    bool isReady(AdFormat format, const std::string& placement) const override;
    void show(AdFormat format, const std::string& placement,
              AdOrientation orientation = AdOrientation::Portrait) override;
    BannerId createBanner(const std::string& placement) override;
    void showBanner(BannerId view) override;
    void hideBanner(BannerId view) override;
    void destroyBanner(BannerId view) override;
    void hideAll() override;
    void showToast(const std::string& text) override;

    /// Closes the full-screen ad, as its close button does; ignored before the button shows.
    void close();

    /// Whether `initialise` has run, and the consent it was given.
    bool initialisedWithConsent(bool& consent) const;
    /// The full-screen ad on screen, if any: its kind and placement.
    std::optional<std::pair<AdFormat, std::string>> showing() const;
    /// Whether the full-screen ad on screen is a rewarded video that has played to its end.
    bool showingPaid() const { return showing_ && showing_->earned; }
    /// Placements of the banner views shown now, and how many views exist.
    std::vector<std::string> shownBanners() const;
    std::size_t bannerViewCount() const { return banners_.size(); }
    /// The last short notice shown ("" before any).
    const std::string& lastToast() const { return lastToast_; }
    /// The overlay that draws the ads.
    const HouseAdOverlay& overlay() const { return overlay_; }

    /// Frame step 1: sends last frame's events, then settles the loads that are due.
    void pollInput() override;
    /// Counts the ad on screen down in real time and pays a rewarded video that has played out.
    void afterUpdate(float dt, float unscaledDt) override;

private:
    enum class SlotState { Idle, Loading, Ready };
    struct Slot {
        SlotState state = SlotState::Idle;
        std::string placement;
        double resolvesAt = 0.0;
    };
    struct Showing {
        AdFormat format;
        std::string placement;
        double endsAt;
        bool earned = false;
    };
    struct Banner {
        std::string placement;
        bool shown = false;
    };

    double now() const;
    void post(std::function<void()> event);
    void resolveLoads();
    void refreshBanner();
    const HouseAdCreative& nextCreative();

    HouseAdSettings settings_;
    Random random_;
    HouseAdOverlay overlay_;
    std::vector<HouseAdCreative> creatives_;
    std::size_t nextCreative_ = 0;
    std::map<AdFormat, Slot> slots_;
    std::optional<Showing> showing_;
    /// When the last full-screen ad closed, in real seconds; none before the first.
    std::optional<double> lastFullScreenClose_;
    std::map<BannerId, Banner> banners_;
    BannerId nextBanner_ = 1;
    BannerId bannerOnScreen_ = 0;
    std::vector<std::function<void()>> queue_;
    bool initialised_ = false;
    bool consent_ = false;
    std::string lastToast_;
};

} // namespace engine
