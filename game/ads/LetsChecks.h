#pragma once

#include "engine/core/Component.h"
#include "game/ads/AdPlacement.h"

namespace game {

/// The development test panel: each button calls the ads facade directly.
class LetsChecks : public engine::Component {
public:
    void Call_AppopenDefault();
    void Call_AppopenLoading2();
    /// Logs whether an interstitial is ready, then asks for one.
    void ShowInterstitial();
    /// Logs whether a video is ready, then plays it or says none is there.
    void ShowRewardedAd();
    void ShowBanner();
    void HideBanner();
    /// What a completed video of the panel does.
    void onRewardedVideoCompleted(AdPlacement placement);
};

} // namespace game
