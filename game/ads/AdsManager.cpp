#include "game/ads/AdsManager.h"

namespace game {

// No ads network is wired in yet: every request is a no-op and no video ever starts.
void AdsManager::SHOW_BANNER(AdPlacement) {}
void AdsManager::HIDE_BANNER() {}
void AdsManager::SHOW_INTERTITIAL(AdPlacement) {}
void AdsManager::SHOW_APPOPEN(AdPlacement) {}
void AdsManager::SHOW_REWARDED(AdPlacement) {}
bool AdsManager::CallRewardedAd(IRewardedVideoListener&) {
    return false;
}
void AdsManager::HIDE_ALL_ADS() {}

} // namespace game
