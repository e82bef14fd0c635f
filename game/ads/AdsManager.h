#pragma once

#include "engine/ads/AdOrientation.h"
#include "engine/ads/AdsSdk.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/AdPlacement.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/IRewardedVideoListener.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// The game's one entry point to the ads network: banners, interstitials, app-open ads and rewarded
/// videos at named placements. Callers reach it through `Instance`, which is null while no facade
/// lives; every caller skips its ad then.
class AdsManager : public engine::Component {
public:
    /// The notice shown when a rewarded video is asked for and none is ready.
    static constexpr const char* kNoVideoNotice = "No Video is Availble, Please Try Later.";

    /// The live facade, or null.
    static inline engine::Ref<AdsManager> Instance;
    /// The screen that asked for the last rewarded video, held weakly: a screen of an unloaded scene
    /// reads as null and is told nothing.
    static inline engine::Ref<engine::Component> RewardedcallbackObj;
    /// Told once the network has started; set by no screen of the game.
    static inline std::function<void()> adsReadyListener;
    static void resetClassState();

    /// Placement identifiers, configured by the builder.
    AdsConfig config;
    /// Passed to the network for app-open ads.
    engine::AdOrientation screenOrientation = engine::AdOrientation::Portrait;
    /// An interstitial or rewarded video was started since the last return to the app.
    bool otherAdCalled = false;
    /// Show an app-open ad shortly after the first start of the network.
    bool firstRun = false;

    /// Keeps the first facade, across scene loads; a later one removes itself.
    void Awake() override;
    /// Subscribes to the network's events.
    void OnEnable() override;
    void OnDisable() override;
    /// Starts the network with the consent the consent dialog recorded.
    void Start() override;
    /// On return to the app, an app-open ad unless another full-screen ad caused the pause.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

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
    /// is told when it has been watched to its end. With none ready: the notice, a new load, false.
    bool CallRewardedAd(IRewardedVideoListener& listener);
    /// The same with the facade itself asking: a completed video then tells no screen.
    bool CallRewardedAd();
    /// Hides every ad on screen.
    void HIDE_ALL_ADS();
    /// Loads one ad of the kind; loads always go to the `Default` placement.
    void LOAD_INTERSTITIAL(AdPlacement placement);
    void LOAD_APPOPEN(AdPlacement placement);
    void LOAD_REWARDED();

    /// The network has started: one ad of each full-screen kind is loaded.
    void InitialiseAds();
    /// A rewarded video asked for through `CallRewardedAd` played to its end.
    void internalRewardedComplete(AdPlacement placement);

    /// Scene-button forms of the calls above.
    void CallInterstitialAd(AdPlacement placement);
    void CallBannerAd(AdPlacement placement);
    void CallIntAd();
    void CallBannerAd();
    void CallBigBannerAd();

private:
    /// Stops the world while a full-screen ad shows, and lets it run again as it was when the ad closes.
    void holdWorld();
    void firstAppOpen();
    void releaseWorld();
    static engine::AdsSdk* sdk();
    bool request(engine::Component* listener);
    void showNotice(const std::string& text);

    std::optional<engine::AdsSdk::BannerId> banner_;
    engine::AdsSdk* subscribedTo_ = nullptr;
    std::optional<float> heldTimeScale_;
    engine::UiEvent<>::ListenerId initialisedSub_ = 0;
    engine::UiEvent<>::ListenerId failedSub_ = 0;
    engine::UiEvent<>::ListenerId closedSub_ = 0;
    std::optional<engine::UiEvent<>::ListenerId> rewardedSub_;
};

} // namespace game
