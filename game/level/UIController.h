#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/routine/Routine.h"
#include "game/ads/AdPlacement.h"
#include "game/ads/IRewardedVideoListener.h"
#include "game/rewards/RewardHandler.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class RotationTweener;
class Slider;
class Sprite;
class Text;
class UiImage;
class VehicleTouchInput;
} // namespace engine

namespace game {

class CarRotate;
class LeaderboardScript;
class PlayerCar;
class SoundManager;

/// The gameplay HUD and its end screens: countdown and hand-over to the car, the clock, the driving
/// buttons and their hints, flips, gauges, the Challenge popup, pause and settings, the fuel panel,
/// drift points, navigation, and the completion, failure, revive, decline, bonus and rating steps.
class UIController : public engine::Singleton<UIController>, public IRewardedVideoListener {
public:
    // Class-wide state.
    static inline engine::Ref<UIController> _instance;
    static inline bool ShowTutorial = true;
    static inline bool showRotateTutorial = true;
    static void resetClassState();

    // Runtime state.
    std::int32_t _NoOfCoins = 0;
    std::int32_t _NoOfDiamond = 0;
    std::int32_t DefaultCoins = 500;
    std::int32_t DefaultDiamonds = 500;
    std::int32_t _LvlCoins = 0;
    std::int32_t _Lvldaiamonds = 0;
    float _frontFlip = 0.0f;
    float _backFlip = 0.0f;
    bool _inRoundedPath = false;
    float _fl_CountDown = 4.0f;
    bool _bl_tutorial = true;
    std::int32_t score_temp = 0;
    bool _isloading = false;
    engine::Ref<CarRotate> cr;
    engine::Ref<PlayerCar> _playerCar;
    std::int32_t TotalCoins = 0;
    bool First = true;
    bool _Nothanks_isPressed = false;
    const std::string rateUs_pref = "rateUspref";

    using Object = engine::Ref<engine::Entity>;
    using Label = engine::Ref<engine::Text>;
    using Image = engine::Ref<engine::UiImage>;
    using ButtonRef = engine::Ref<engine::Button>;

    // HUD, configured in the scene.
    Label _LEVELnOtXT;
    Object InGameUI;
    Object PauseButton;
    Label _GP_timer;
    engine::Ref<engine::Slider> _playerSlider;
    engine::Ref<engine::Slider> _enemySlider;
    std::vector<Label> txt_CoinsNo;
    std::vector<Label> txt_DiamondsNo;
    Label _txt_FlipTxt;
    Object wrongDirectionP;
    Object NotifyImage;
    Object TimerTick;
    // Countdown.
    Label _txt_countDown;
    Object _countDownPanel;
    std::vector<std::shared_ptr<engine::Sprite>> _Lst_img_Counting;
    Image _countImg;
    // Driving.
    Object GasBtn;
    Object Breakbtn;
    Object LeftButton;
    Object RightButton;
    std::vector<Object> _tutorialimages;
    // Gauges.
    Image nosImage;
    Object go_speedMeterGlow;
    engine::Ref<engine::RotationTweener> _Nosanimation;
    Object go_SpeedMeter;
    Image _img_fillBar;
    Label _txt_Speed_MeterTxt;
    // Challenge and bonus.
    Object challengePopup;
    Label _timereqTxt;
    Label _FrontFlipsreqTxt;
    Label _backflipreqTxt;
    Object _bonuseLevelPanel;
    // Pause and settings.
    Object PausePanel;
    Label _timeTxt_pause;
    Image _m_SettingPanel;
    Object _m_SettingPopup;
    Object _m_SettingPopup_Pos;
    engine::Ref<engine::Slider> Slider_sfx;
    engine::Ref<engine::Slider> Slider_music;
    Image img_vibrationOn;
    Object _vibrationOnTxt;
    Image img_vibrationOff;
    Object _vibrationOffTxt;
    // Fuel.
    Object _panelForRefillFuel;
    Object VideoNotAvalible;
    Object go_RestartPanel;
    // Loading.
    Object loading;
    Object LoadingPanel2;
    Image _img_loading_Filled;
    Object _go_main_Camera;
    engine::Ref<SoundManager> _soundManager;
    /// Plays the button click.
    engine::Ref<engine::AudioSource> clickSound;
    /// The driving controls whose drift combinations feed `UpdateDriftPoints`; found in the scene at
    /// start when not set.
    engine::Ref<engine::VehicleTouchInput> vehicleTouchInput;

    // End screens, configured in the scene.
    Object LevelCompleteP;
    Label txt_lvlComplete_LvlNo;
    Label _txt_levelComplete_lvlCoins;
    Label txt_lvlComplete_FrontFlip;
    Label txt_lvlComplete_FrontFlip_coins;
    Label txt_lvlComplete_BackFlip;
    Label txt_lvlComplete_BackFlip_coins;
    Label txt_lvlComplete_time;
    Label txt_lvlComplete_time_coins;
    Label txt_lvlComplete_TotalCoins;
    Label txt_lvlComplete_TotalCoins2xtxt;
    Label _collectedCoinsTxt;
    Label _collectedDiamondTxt;
    std::vector<Object> _lvlCompleteBtns;
    ButtonRef _go_lvl_complete_restartBtn;
    ButtonRef _go_lvl_complete_loadNExtLvlbtn;
    std::vector<ButtonRef> _restartBtns;
    std::vector<ButtonRef> _nextBtns;
    Object _levelComplete2XallCoins;
    Object _go_claim_2x_btn;
    Object _confettiGo;
    Object LevelFailedP;
    ButtonRef revivebtn;
    Object _reloadAndmenubtn;
    Object BonuseLevelComplete_Panel;
    Label LevelCoins;
    Object go_rateUs;
    /// The completion screen's leaderboard, told that the player climbs.
    engine::Ref<LeaderboardScript> leaderboardScript;

    /// Coins paid per flip, in the flip rows and in the total alike.
    static constexpr std::int32_t kCoinsPerFlip = 50;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Level flow.
    engine::Routine CountDownTimer();
    void GoImage();
    void Setcontrols(bool show);
    void FlipCount(const std::string& text);
    void CoinsCollectedInLevel(std::int32_t n);
    void diamondsCollectedInLevel(std::int32_t n);
    void UpdateCurrency(std::int32_t coins, std::int32_t diamonds);
    void GetCurrencyFromPref();
    void GiveCoins(std::int32_t n);
    void UpdateDriftPoints();
    void FuelFailedLog();
    void SpeedMeter(float Zvalue, float rcarSpeed);
    void ChangeOfNos(float fill);
    void RewardedVideoComplete() override;

    // Buttons and sliders.
    void OnAccelerator(bool pressed);
    void OnBreak(bool pressed);
    void OnNos(bool pressed);
    void RotateAngelCar(float f);
    void PauseGame();
    void ResumeGame();
    void M_SettingPanelOnAndOff(bool show);
    void ShowPreviosSoundSetting();
    void OnSliderSFXVolume();
    void OnSliderMusicVolume();
    void ToggleMusic();
    void ToggleVibrateOnOff();
    void OpenChallengePopup();
    void CloseChallengePopup();
    void CloseBonuseLevelScreen();
    /// Asks for the fuel refill video; the "no video" popup when none is ready.
    void WatchVideoForRefill();
    void DenyWatchVideoForRefill();
    void closeVideoNotAvaliblePopup();
    void Restart();
    void BackToMM();
    void LoadNextLevel();
    void HintOk();
    void StartLevel();
    void BriefEndOk();

    // End screens.
    void LevelComlete();
    void BonuseLevelComplete();
    void LevelFailed();
    void RevivePlayer();
    void CongoScreent_Rewareded_video_success();
    void OnReviveBtn();
    void reviveWithOutAd();
    void NoThanksBtn();
    void Give2xCoins();
    /// The double offer's claim: asks for the video that pays the level's credit again.
    void ClaimDoubleRewardVideo();
    void ShowTreasurePanel();
    /// Gives the level's chest and shows the award popup.
    void giveChest();
    void RateUspopup(bool show);
    void RateNow();

    /// Runs `action` once after `seconds` of scaled or real time.
    static engine::Routine WaitForSecondsAndExecute(float seconds, std::function<void()> action);
    static engine::Routine WaitForSecondsAndExecuteRealTime(float seconds, std::function<void()> action);

private:
    void GPTimerCalCulation();
    void RestartFromRevive();
    engine::Routine loadnextLvl();
    void fadeAcceleratorHint();
    void showVibration(bool on);
    void endSlingshotHint();
    void pressScale(const Object& button, bool pressed);
    void playClick();
    /// "LevelStarted" followed by the scene's name, with the scene, mode and level as parameters.
    void sendLevelStarted();
    void setPaused(bool paused);
    void showCountSprite(std::size_t index);
    bool askForVideo(RewardedVideoType kind);
    void showBanner(AdPlacement placement);
    void hideBanner();
    void screenInterstitial(AdPlacement placement);
    engine::Routine pauseAds();
    void playCountSound(std::size_t index);

    /// The flip label's resting anchored y, taken on its first show so repeated flips do not creep.
    float flipRestY_ = 0.0f;
    bool flipRestKnown_ = false;
    /// The pending hide of the closed settings panel.
    engine::RoutineHandle settingHide_;
};

} // namespace game
