/*
 * Forwards button presses to the ads facade, fetched anew each time since it may be null by then.
 * Interstitial and rewarded presses also ask the network directly whether an ad is ready at the
 * default placement, and log the answer. For the interstitial that is information only; for the
 * rewarded video it decides whether the request is made.
 */
#include "game/ads/LetsChecks.h"

#include "engine/ads/AdsSdk.h"
#include "engine/util/Log.h"
#include "game/ads/AdsManager.h"

#include <string>

namespace game {

namespace {

bool readyAtDefault(engine::AdFormat format, const AdsManager& ads) {
    const engine::AdsSdk* sdk = engine::AdsSdk::current();
    return sdk && sdk->isReady(format, ads.config.idOf(AdPlacement::Default));
}

} // namespace

void LetsChecks::Call_AppopenDefault() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->SHOW_APPOPEN(AdPlacement::Default);
    }
}

void LetsChecks::Call_AppopenLoading2() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->SHOW_APPOPEN(AdPlacement::Loading);
    }
}

void LetsChecks::ShowInterstitial() {
    if (auto* ads = AdsManager::Instance.get()) {
        const bool ready = readyAtDefault(engine::AdFormat::Interstitial, *ads);
        engine::Log::info(std::string("interstitial ready: ") + (ready ? "True" : "False"));
        // Asked for whatever the log said, as the facade shows nothing when none is ready.
        ads->SHOW_INTERTITIAL(AdPlacement::Default);
    }
}

void LetsChecks::ShowRewardedAd() {
    auto* ads = AdsManager::Instance.get();
    // A missing facade counts as not ready, so a true value also proves ads non-null for the call
    // below.
    const bool ready = ads && readyAtDefault(engine::AdFormat::Rewarded, *ads);
    engine::Log::info(std::string("rewarded ready: ") + (ready ? "True" : "False"));
    if (ready) {
        ads->SHOW_REWARDED(AdPlacement::Default);
    } else {
        engine::Log::info("POPUP THE UI FOR VIDEO NOT AVAILABLE");
    }
}

void LetsChecks::ShowBanner() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->SHOW_BANNER(AdPlacement::Default);
    }
}

void LetsChecks::HideBanner() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->HIDE_BANNER();
    }
}

void LetsChecks::onRewardedVideoCompleted(AdPlacement) {
    engine::Log::info("REWARD HERE");
}

} // namespace game
