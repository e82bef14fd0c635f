#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Entity;
class Text;
class UiImage;
struct HouseAdCreative;

/// What the house network draws: a full-screen ad card with its countdown and close button, a banner
/// strip at the bottom of the screen and the short notice, all on one canvas above every other that
/// survives scene loads. Built on first use.
class HouseAdOverlay {
public:
    /// Name of the full-screen ad's close button, for whoever has to tap it.
    static constexpr const char* kCloseButtonName = "HouseAdClose";
    /// Name of the full-screen ad, which covers the screen while it is active.
    static constexpr const char* kScreenName = "HouseAdScreen";
    /// Sorting order of the overlay canvas: above every canvas of the game.
    static constexpr int kSortingOrder = 30000;

    /// `onClose` runs when the close button is tapped.
    explicit HouseAdOverlay(std::function<void()> onClose);

    /// Covers the screen with `creative`; a rewarded video says what it pays.
    void showAd(const HouseAdCreative& creative, bool rewarded);
    /// Refreshes the ad's countdown: seconds left (rounded up), whether it can be closed, and whether
    /// the reward has been earned.
    void setCountdown(float secondsLeft, bool closable, bool rewardEarned);
    /// Takes the full-screen ad away.
    void hideAd();
    /// Whether a full-screen ad covers the screen.
    bool adShown() const;

    /// Shows the banner strip with `creative`, replacing what it showed.
    void showBanner(const HouseAdCreative& creative);
    /// Takes the banner strip away, and whether it shows.
    void hideBanner();
    bool bannerShown() const;

    /// Shows the short notice for `seconds` of real time.
    void toast(const std::string& text, float seconds);
    /// Counts the notice down; call once a frame with the real frame time.
    void update(float unscaledDelta);

private:
    void build();

    std::function<void()> onClose_;
    Ref<Entity> root_;
    Ref<Entity> screen_;
    Ref<Entity> close_;
    Ref<Entity> countdownBadge_;
    Ref<UiImage> art_;
    Ref<UiImage> artBack_;
    Ref<Text> headline_;
    Ref<Text> tagline_;
    Ref<Text> countdown_;
    Ref<Text> status_;
    Ref<Entity> banner_;
    Ref<UiImage> bannerArt_;
    Ref<UiImage> bannerBack_;
    Ref<Text> bannerHeadline_;
    Ref<Text> bannerTagline_;
    Ref<Entity> toast_;
    Ref<Text> toastText_;
    bool rewarded_ = false;
    float toastLeft_ = 0.0f;
};

} // namespace engine
