#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdPlacement.h"
#include "game/ads/IRewardedVideoListener.h"

namespace game {

/// The game's one entry point to the ads network: banners, interstitials, app-open ads and rewarded
/// videos at named placements. Callers reach it through `Instance`, which is null while no facade
/// lives; every caller skips its ad then.
class AdsManager : public engine::Component {
public:
    /// The live facade, or null.
    static inline engine::Ref<AdsManager> Instance;

    /// Replaces the banner shown now by a new one at `placement`.
    void SHOW_BANNER(AdPlacement placement);
    /// Hides the banner shown now, if any.
    void HIDE_BANNER();
    /// Shows a ready interstitial at `placement`; nothing when none is ready.
    void SHOW_INTERTITIAL(AdPlacement placement);
    /// Shows a ready app-open ad at `placement`; nothing when none is ready.
    void SHOW_APPOPEN(AdPlacement placement);
    /// Shows a ready rewarded video at `placement` without registering a listener.
    void SHOW_REWARDED(AdPlacement placement);
    /// The rewarded-video request of every screen: true when a video starts; `listener` (a component)
    /// is told when it has been watched to its end.
    bool CallRewardedAd(IRewardedVideoListener& listener);
    /// Hides every ad on screen.
    void HIDE_ALL_ADS();
};

} // namespace game
