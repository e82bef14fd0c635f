/*
 * Stands between the game and the ads SDK: it loads ads, shows them by placement, stops game time
 * behind full-screen ones and passes a finished video on to the screen that asked for it. Start()
 * initialises the SDK, whose initialised event leads to the first loads through InitialiseAds().
 * After that the closed and failed events keep interstitials and app-open ads loaded. One
 * instance, kept in Instance, does this work, and the lifecycle callbacks of a duplicate return
 * early. Without an SDK, the load and show calls do nothing.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/KeepFirst.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"
#include "game/level/SceneManage.h"

namespace game {

namespace {

using engine::AdFormat;

constexpr float kFirstAppOpenDelay = 2.0f;
constexpr float kFirstAppOpenRetry = 0.5f;

} // namespace

// Static members outlive the scene's objects, so they are cleared here for a fresh start.
void AdsManager::resetClassState() {
    Instance = nullptr;
    RewardedcallbackObj = nullptr;
    adsReadyListener = nullptr;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&AdsManager::resetClassState), true);
}

engine::AdsSdk* AdsManager::sdk() {
    return engine::AdsSdk::current();
}

void AdsManager::Awake() {
    engine::keepFirst(Instance, *this);
}

void AdsManager::OnEnable() {
    engine::AdsSdk* s = sdk();
    // Awake() has settled Instance by now, so a duplicate adds no listeners. subscribedTo_ keeps a
    // repeated enable from adding them twice.
    if (Instance.get() != this || !s || subscribedTo_) {
        return;
    }
    subscribedTo_ = s;
    // A failed or used ad is replaced at once, with no delay and no limit; that is the network's to pace.
    const engine::Ref<AdsManager> self(this);
    initialisedSub_ = s->initialised.addListener([self] {
        if (AdsManager* a = self.get()) {
            a->InitialiseAds();
        }
    });
    // A failed rewarded load is not repeated here; the next request that finds no video ready asks
    // for it again.
    failedSub_ = s->failedToLoad.addListener([self](AdFormat format, const std::string&, const std::string&) {
        AdsManager* a = self.get();
        if (a && format == AdFormat::Interstitial) {
            a->LOAD_INTERSTITIAL(AdPlacement::Default);
        } else if (a && format == AdFormat::AppOpen) {
            a->LOAD_APPOPEN(AdPlacement::Default);
        }
    });
    // Time is released for any closed format, but only interstitials and app-open ads are reloaded
    // here. The rewarded reload is in internalRewardedComplete().
    closedSub_ = s->closed.addListener([self](AdFormat format, const std::string&) {
        AdsManager* a = self.get();
        if (a) {
            a->releaseWorld();
        }
        if (a && format == AdFormat::Interstitial) {
            a->LOAD_INTERSTITIAL(AdPlacement::Default);
        } else if (a && format == AdFormat::AppOpen) {
            a->LOAD_APPOPEN(AdPlacement::Default);
        }
    });
}

void AdsManager::OnDisable() {
    engine::AdsSdk* s = sdk();
    // Listener ids mean something only to the SDK that gave them out. If another SDK is current by
    // now, they must not be used on it, so the old one is just forgotten.
    if (!subscribedTo_ || s != subscribedTo_) {
        subscribedTo_ = nullptr;
        return;
    }
    s->initialised.removeListener(initialisedSub_);
    s->failedToLoad.removeListener(failedSub_);
    s->closed.removeListener(closedSub_);
    if (rewardedSub_) {
        s->rewardedCompleted.removeListener(*rewardedSub_);
        rewardedSub_.reset();
    }
    subscribedTo_ = nullptr;
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that was kept.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void AdsManager::Start() {
    if (Instance.get() != this) {
        return;
    }
    if (engine::AdsSdk* s = sdk()) {
        // A preference that was never saved reads as 0, which counts as no consent.
        s->initialise(engine::Preferences::current().getInt("setConsent", 0) == 1);
    }
}

void AdsManager::InitialiseAds() {
    LOAD_INTERSTITIAL(AdPlacement::Default);
    LOAD_REWARDED();
    LOAD_APPOPEN(AdPlacement::Default);
    if (adsReadyListener) {
        adsReadyListener();
    }
    engine::Log::info("ads Initialized");
    if (firstRun) {
        engine::Log::info("firstrun appopen called");
        // Cleared before the delayed call, so a second initialised event does not schedule another
        // one.
        firstRun = false;
        invoke("firstAppOpen", kFirstAppOpenDelay, [this] { firstAppOpen(); });
    }
}

// Never over the consent dialog or the splash: the ad waits until the start-up scene has gone.
void AdsManager::firstAppOpen() {
    const engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    // If the start-up scene ends 3.2 seconds after the ads are ready, the checks at 2, 2.5 and 3
    // seconds put the ad off and the one at 3.5 shows it. An ad not ready at that moment is not
    // tried again from here.
    if (scene && scene->buildIndex() == SceneManage::kStartUpScene) {
        invoke("firstAppOpen", kFirstAppOpenRetry, [this] { firstAppOpen(); });
        return;
    }
    engine::Log::info("first appopen");
    SHOW_APPOPEN(AdPlacement::Default);
}

// An interstitial or a video takes the app through pause and resume itself; the flag keeps the app-open
// ad from following it.
void AdsManager::OnApplicationPause(bool paused) {
    if (paused || Instance.get() != this) {
        return;
    }
    if (!otherAdCalled) {
        SHOW_APPOPEN(AdPlacement::Default);
    } else {
        // The flag covers one resume only; the next one may show an app-open ad again.
        otherAdCalled = false;
    }
}

void AdsManager::SHOW_BANNER(AdPlacement placement) {
    engine::AdsSdk* s = sdk();
    if (!s) {
        return;
    }
    // Only one banner exists at a time. HIDE_BANNER() keeps the hidden one, and it is destroyed
    // here when the next is shown.
    if (banner_) {
        s->hideBanner(*banner_);
        s->destroyBanner(*banner_);
    }
    banner_ = s->createBanner(config.idOf(placement));
    s->showBanner(*banner_);
}

void AdsManager::HIDE_BANNER() {
    engine::AdsSdk* s = sdk();
    if (s && banner_) {
        s->hideBanner(*banner_);
    }
}

// A full-screen ad covers the game: nothing may run out behind it (the clock, the fuel, a countdown).
void AdsManager::holdWorld() {
    engine::Time& time = engine::Engine::current().time();
    // Only the first hold records the scale. If a second ad opens before the release, the scale is
    // already 0, and saving that would leave the game stopped for good.
    if (!heldTimeScale_) {
        heldTimeScale_ = time.timeScale();
    }
    time.setTimeScale(0.0f);
}

void AdsManager::releaseWorld() {
    if (!heldTimeScale_) {
        return;
    }
    engine::Time& time = engine::Engine::current().time();
    // Something that set its own time while the ad showed (a screen closed behind it) keeps it.
    if (time.timeScale() == 0.0f) {
        // With a scale of 1 before the ad, 0 goes back to 1. A game that was already paused saved
        // 0 and stays paused, and a scale set to 0.5 meanwhile is kept.
        time.setTimeScale(*heldTimeScale_);
    }
    heldTimeScale_.reset();
}

void AdsManager::SHOW_INTERTITIAL(AdPlacement placement) {
    engine::AdsSdk* s = sdk();
    const std::string& id = config.idOf(placement);
    // An ad that is not ready is skipped without stopping time, because it is the closed event
    // that starts time again.
    if (s && s->isReady(AdFormat::Interstitial, id)) {
        s->show(AdFormat::Interstitial, id);
        holdWorld();
        otherAdCalled = true;
    }
}

void AdsManager::SHOW_APPOPEN(AdPlacement placement) {
    engine::AdsSdk* s = sdk();
    const std::string& id = config.idOf(placement);
    if (s && s->isReady(AdFormat::AppOpen, id)) {
        s->show(AdFormat::AppOpen, id, screenOrientation);
        holdWorld();
    }
}

void AdsManager::SHOW_REWARDED(AdPlacement placement) {
    engine::AdsSdk* s = sdk();
    const std::string& id = config.idOf(placement);
    if (s && s->isReady(AdFormat::Rewarded, id)) {
        s->show(AdFormat::Rewarded, id);
        holdWorld();
        otherAdCalled = true;
    }
}

bool AdsManager::CallRewardedAd(IRewardedVideoListener& listener) {
    // Casts across from the listener interface to the component behind it, since the weak handle
    // that remembers the screen holds a component.
    auto* screen = dynamic_cast<engine::Component*>(&listener);
    if (!screen) {
        engine::Log::error("CallRewardedAd: the listener is not a component, its video would reward nothing");
    }
    return request(screen);
}

bool AdsManager::CallRewardedAd() {
    return request(nullptr);
}

bool AdsManager::request(engine::Component* listener) {
    engine::AdsSdk* s = sdk();
    if (s && s->isReady(AdFormat::Rewarded, config.idOf(AdPlacement::Rewarded))) {
        // Only the latest request is remembered. A request without a listener stores null, so a
        // screen that asked earlier is not rewarded for this video.
        RewardedcallbackObj = listener;
        // Removed and added again, so the completion is heard exactly once however often screens ask.
        if (rewardedSub_) {
            s->rewardedCompleted.removeListener(*rewardedSub_);
        }
        const engine::Ref<AdsManager> self(this);
        rewardedSub_ = s->rewardedCompleted.addListener([self](const std::string& id) {
            if (AdsManager* a = self.get()) {
                a->internalRewardedComplete(a->config.placementOf(id, AdPlacement::Rewarded));
            }
        });
        SHOW_REWARDED(AdPlacement::Rewarded);
        return true;
    }
    // Nothing is ready, so the stored listener stays as it was. The false result tells the caller
    // that no video was started.
    LOAD_REWARDED();
    showNotice(kNoVideoNotice);
    return false;
}

void AdsManager::showNotice(const std::string& text) {
    if (engine::AdsSdk* s = sdk()) {
        s->showToast(text);
    } else {
        engine::Log::info("toast: " + text);
    }
}

void AdsManager::internalRewardedComplete(AdPlacement) {
    // Held weakly: the screen that asked may have gone with its scene, and then nothing is granted.
    if (engine::Component* screen = RewardedcallbackObj.get()) {
        if (auto* listener = dynamic_cast<IRewardedVideoListener*>(screen)) {
            listener->RewardedVideoComplete();
        }
    }
    // Reloaded whether or not anyone was told, so the next offer finds a video.
    LOAD_REWARDED();
}

void AdsManager::HIDE_ALL_ADS() {
    if (engine::AdsSdk* s = sdk()) {
        s->hideAll();
    }
}

void AdsManager::LOAD_INTERSTITIAL(AdPlacement) {
    if (engine::AdsSdk* s = sdk()) {
        s->load(AdFormat::Interstitial, config.idOf(AdPlacement::Default));
    }
}

void AdsManager::LOAD_APPOPEN(AdPlacement) {
    if (engine::AdsSdk* s = sdk()) {
        s->load(AdFormat::AppOpen, config.idOf(AdPlacement::Default), screenOrientation);
    }
}

void AdsManager::LOAD_REWARDED() {
    if (engine::AdsSdk* s = sdk()) {
        s->load(AdFormat::Rewarded, config.idOf(AdPlacement::Default));
    }
}

void AdsManager::CallInterstitialAd(AdPlacement placement) {
    SHOW_INTERTITIAL(placement);
}

void AdsManager::CallBannerAd(AdPlacement placement) {
    SHOW_BANNER(placement);
}

void AdsManager::CallIntAd() {
    SHOW_INTERTITIAL(AdPlacement::MainMenu);
}

void AdsManager::CallBannerAd() {
    SHOW_BANNER(AdPlacement::MainMenu);
}

// An ordinary banner under the Selection placement; no size is passed on.
void AdsManager::CallBigBannerAd() {
    SHOW_BANNER(AdPlacement::Selection);
}

} // namespace game
