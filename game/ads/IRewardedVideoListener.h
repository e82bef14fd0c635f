#pragma once

namespace game {

/// A screen that offers a rewarded video; it is told once the video has played to its end. Only
/// components implement it, so the ads facade can hold the screen weakly.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    /// The video asked for through `AdsManager::CallRewardedAd` was watched to its end.
    virtual void RewardedVideoComplete() = 0;
};

} // namespace game
