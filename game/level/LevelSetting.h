#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class ScrollView;
class Text;
class UiImage;
} // namespace engine

namespace game {

class GameEconomy;

/// The mode and level screen of the menu; its class-wide choices are read by every gameplay component.
class LevelSetting : public engine::Component, public IRewardedVideoListener {
public:
    /// Levels on a mode's row; the last level of a mode.
    static constexpr std::int32_t kLevelsPerMode = 30;
    /// Children of a level button, by index.
    static constexpr std::size_t kHighlightChild = 0;
    static constexpr std::size_t kLabelChild = 1;
    static constexpr std::size_t kLockChild = 2;
    static constexpr std::size_t kVideoChild = 3;
    static constexpr std::size_t kShineChild = 4;

    /// The live screen, or null outside the menu scene.
    static inline engine::Ref<LevelSetting> _instance;
    /// 1 Arcade, 2 Racing, 3 Challenge.
    static inline std::int32_t ModeNo = 2;
    /// A locked level is played once after a rewarded video.
    static inline bool TryOnceForLevel = false;

    /// The level buttons in level order; each one's object name is its level number.
    std::vector<engine::Ref<engine::Entity>> _levels;
    /// The buttons' number labels.
    std::vector<engine::Ref<engine::Text>> _lst_txt_levels;
    /// The level records the locks are read from.
    GameEconomy* _gameEconomy = nullptr;
    /// The row the buttons sit in, and the scroll view that moves it.
    engine::Ref<engine::Entity> _levelsHolder;
    engine::Ref<engine::ScrollView> Lvls_Slider;
    /// The panel with the three mode buttons.
    engine::Ref<engine::Entity> ModePanel;
    /// Lock pictures on the Challenge and Racing mode buttons.
    engine::Ref<engine::Entity> challengeMode_lockImg;
    engine::Ref<engine::Entity> RacingMode_lockImg;
    /// Notices shown when a locked mode is chosen.
    engine::Ref<engine::Entity> _Challenge_Mode_Panel;
    engine::Ref<engine::Entity> _Race_Mode_Panel;
    /// The panel with the row of levels.
    engine::Ref<engine::Entity> LvlScreenPanel;
    /// One shine picture per button.
    std::vector<engine::Ref<engine::UiImage>> _buttonsShineImage;
    /// Shine timings, seconds: fade in, fade out, scale up or down.
    float _alpha1Time = 0.2f;
    float _alpha0Time = 0.3f;
    float _scaletime = 0.2f;
    /// Level of the tapped button.
    std::int32_t CurrentSelectedLevel = 1;

    void Awake() override;
    void Start() override;

    /// Enter a mode's level row.
    void ArcadeMode();
    void RacingMode();
    void ChallengeMode();
    /// Starts the level of a tapped level button when it is open; shakes its lock when not.
    void OnSelectLevel(engine::Entity& button);
    /// Sets level number and mode without checks (the first-run flow).
    void OnSelectLevel_2(std::int32_t level, std::int32_t mode);
    /// Asks for a rewarded video that plays the level of `videoButton`'s level button once.
    void WatchVideoToPlayLevel(engine::Entity& videoButton);
    /// Reward handler of a watched try-once video: plays that level once.
    void WatchVideoToPlaySuccess();
    /// Scrolls to the highest open level and selects it.
    void SliderToLvl();
    /// Sets the level number and the track number to `level`.
    void CurrentLevelSelected(std::int32_t level);
    void RewardedVideoComplete() override;

    /// From the level row back to the mode cards.
    void backToModes();
    /// Highest open level of the mode entered last.
    std::int32_t unlockLevels() const { return _unlockLevels; }
    /// The level a button's object name gives, or nothing when the name is not a level number.
    static std::optional<std::int32_t> levelNumberOf(const engine::Entity* button);

    /// Back to the defaults (a fresh process).
    static void resetClassState();

private:
    void enterMode(std::int32_t mode);
    std::vector<bool> completedRecords(std::int32_t mode) const;
    void showLocks(const std::vector<bool>& completed, bool reportMissingVideo);
    void highlight(std::int32_t level);
    void snapTo(std::int32_t level);
    engine::Entity* buttonChild(std::size_t button, std::size_t child) const;
    // Fades a button's shine and scales the button, cancelling what they were doing.
    void glow(std::size_t button, float alpha, float fadeTime, float scale);
    void flashIn(std::size_t button);
    void flashOut(std::size_t button);
    engine::Routine shine();
    engine::Routine flash(std::size_t button);

    std::int32_t _unlockLevels = 1;
    std::int32_t _tryonceLevelNo = 0;
    engine::RoutineHandle shine_;
};

} // namespace game
