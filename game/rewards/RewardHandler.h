#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace game {

/// What a completed rewarded video grants; a screen stores its kind before asking for a video.
enum class RewardedVideoType : std::int32_t {
    None = 0,
    Revive = 1,
    Coins2x = 2,
    AllCoins2x = 3,
    levelCoinsDiamonds2x = 4,
    Get2Diamonds = 5,
    Claim2Xrewared = 6,
    RefillFuel = 7,
    TryOnceLevel = 8,
    tryonceCharacter = 9,
    tryOnceVehical = 10,
    FreeCoins2k = 11,
    LevelComplete2x = 12,
};

/// The one place every rewarded video ends: grants the stored kind through the screen that owns it.
class RewardHandler : public engine::Component {
public:
    /// The dispatcher of the newest scene, or null.
    static inline engine::Ref<RewardHandler> instance;
    /// The kind the last screen that offered a video stored.
    RewardedVideoType rewardedVideoType = RewardedVideoType::None;

    /// Registers this dispatcher, replacing the previous scene's.
    void Awake() override;
    /// Grants `rewardedVideoType` through its owner when that owner is in the loaded scene.
    void RewardedAdCompletedCallback();
};

} // namespace game
