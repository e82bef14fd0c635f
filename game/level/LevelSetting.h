#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>

namespace game {

/// The mode and level screen of the menu; its class-wide choices are read by every gameplay component.
class LevelSetting : public engine::Component, public IRewardedVideoListener {
public:
    /// The live screen, or null outside the menu scene.
    static inline engine::Ref<LevelSetting> _instance;
    /// 1 Arcade, 2 Racing, 3 Challenge.
    static inline std::int32_t ModeNo = 2;
    /// A locked level is played once after a rewarded video.
    static inline bool TryOnceForLevel = false;

    /// The panel with the three mode buttons.
    engine::Ref<engine::GameObject> ModePanel;
    /// Level of the tapped button.
    std::int32_t CurrentSelectedLevel = 1;

    /// Enter a mode's level row.
    void ArcadeMode();
    void RacingMode();
    void ChallengeMode();
    /// Sets level number and mode without checks (the first-run flow).
    void OnSelectLevel_2(std::int32_t level, std::int32_t mode);
    /// Scrolls to the highest open level and selects it.
    void SliderToLvl();
    /// Reward handler of a watched try-once video: plays that level once.
    void WatchVideoToPlaySuccess();
    void RewardedVideoComplete() override;

    /// Back to the defaults (a fresh process).
    static void resetClassState();
};

} // namespace game
