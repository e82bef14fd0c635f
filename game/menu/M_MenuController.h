#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>
#include <string>

namespace game {

/// The main menu's controller: its five screens, popups and the hand-over to the gameplay scene.
class M_MenuController : public engine::Component, public IRewardedVideoListener {
public:
    /// The menu's screens.
    enum class SelectScreen : std::int32_t {
        menuScreen = 0,
        vehicalSelection = 1,
        shopScreen = 2,
        levelScreen = 3,
        characterSelection = 4,
    };

    /// The live controller, or null outside the menu scene.
    static inline engine::Ref<M_MenuController> _instance;
    /// The current gameplay run was started from the menu (not by next level or a checkpoint).
    static inline bool comingFromMainMenu = true;
    /// Entry flags acted on at the menu's first frame instead of opening the main menu.
    static inline bool NextLvl = false;
    static inline bool Move_VehicalSelection = false;
    static inline bool Move_CharacterSelection = false;
    static inline bool ChallengeModeUnlockScreen = false;

    /// The buy-car tutorial overlay; the shop checks whether it is showing.
    engine::Ref<engine::GameObject> BuyCarTutorial;

    /// The one way between screens.
    void ChangeScreen(SelectScreen screen);
    /// Opens the level selection from the screen `panel` sits on.
    void MoveToLevelScreen(engine::GameObject* panel);
    /// Starts the chosen level: the loading bar, then the gameplay scene.
    void LetsPlayBtn();
    /// The message popup, used by the shop for "Not Enough Coins" and "Not Enough Diamonds".
    void OpenPopup(const std::string& message);
    void ClosePopup();
    /// The buy-car tutorial overlay.
    void showBuyCarTutorial();
    void hideBuyCarTutorial();
    /// Closes the daily gift panel after a claim.
    void CloseDailyRewaredPanel();
    /// Reward handlers the reward dispatcher calls after a watched video.
    void Free2000CoinsSuccess();
    void DoubleCoinsRewardedCompleteSuccess();
    void VideoforDiamondsSucces();
    void RewardedVideoComplete() override;

    static void resetClassState();
};

} // namespace game
