#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class UiRect;
class Slider;
class Text;
class UiImage;
} // namespace engine

namespace game {

class GameEconomy;
class LevelSetting;
class M_CarEconomy;
class M_ShopManager;
class SoundManager;
enum class RewardedVideoType : std::int32_t;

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

    using Object = engine::Ref<engine::Entity>;
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    /// The live controller, or null outside the menu scene.
    static inline engine::Ref<M_MenuController> _instance;
    /// The current gameplay run was started from the menu (not by next level or a checkpoint).
    static inline bool comingFromMainMenu = true;
    /// Entry flags acted on at the menu's first frame instead of opening the main menu.
    static inline bool NextLvl = false;
    static inline bool Move_VehicalSelection = false;
    static inline bool Move_CharacterSelection = false;
    static inline bool ChallengeModeUnlockScreen = false;
    /// Preference key of the time of the last double-balances reward.
    static constexpr const char* _str_PreviousDoubleAllCoinsAvailedTime = "DoubleAllCoinsTime";
    /// Stands in for a missing or unreadable double-balances time: long enough ago to be over.
    static constexpr int kNeverDoubledYear = 2019;

    /// The screen panels.
    Object _MenuPanel;
    Object _VehicalSelectionPanel;
    Object _ShopPanel;
    Object _lvlPanel;
    /// The driver screen's panel: the character selection has no panel in the screen table, so the
    /// menu switches this one with the screen, as it does the others.
    Object _CharacterSelectionPanel;
    /// The message popup: an image whose first child is the box and whose first grandchild the text.
    engine::Ref<engine::UiImage> _PopupPanel;
    /// The settings panel: an image whose first child is the box.
    engine::Ref<engine::UiImage> _obj_setting_panel;
    Object _quitGamepanel;
    Object _dailyRewaredPanel;
    /// The 3D stage behind the main menu.
    Object _MainMenuBg;
    /// The garage camera with its orbit, and the menu background camera.
    engine::Ref<engine::Camera> _mainCamera;
    /// The driver stage's own camera, which draws over the menu background: the driver screen's canvas
    /// is drawn with it when set, so the screen's buttons show over the drivers.
    engine::Ref<engine::Camera> _characterCamera;
    engine::Ref<engine::Component> _mainCameraOrbit;
    engine::Ref<engine::Camera> _MenuBg_camera;
    engine::Ref<engine::Canvas> _Canvas;
    /// The buttons of each screen, switched interactable with it.
    Buttons _MainMenuBtns;
    Buttons _ShopScreenBtns;
    Buttons _VehicalSelectionBtns;
    Buttons _lvlBtns;
    /// The main menu's decorations, started one after another.
    std::vector<engine::Ref<engine::Animator>> mainMenuAnimators;
    Object _vechialSelectionBackBtn;
    engine::Ref<engine::Slider> Slider_music;
    engine::Ref<engine::Slider> Slider_sfx;
    Object img_vibrationOn;
    Object _vibrationOnTxt;
    Object img_vibrationOff;
    Object _vibrationOffTxt;
    /// Seconds the message popup takes to open and close.
    float popUp_speed = 0.4f;
    /// Canvas size: how far off screen the popups wait.
    engine::Vector2 ScreenSize{1920.0f, 1080.0f};
    engine::Ref<engine::UiRect> _lvlBgImg;
    std::string PrivacyPolicyLink;
    /// The loading screen shown before the gameplay scene.
    Object LoadingPanel2;
    engine::Ref<engine::UiImage> _img_loading_Filled;
    /// The play button and its places on an iPad (the first entry is used).
    engine::Ref<engine::UiRect> _rect_playBtn;
    std::vector<engine::Vector3> iPad_Pos_and_scale;
    /// The boxes of the double-balances and free-diamonds popups.
    engine::Ref<engine::UiRect> rect_AllCoinsAndDiamonds2XPopup;
    engine::Ref<engine::UiRect> rect_VideoFor2DiamondsPopup;
    /// Shows the double-balances cooldown left, "HH:MM:SS", or nothing once it is over.
    engine::Ref<engine::Text> DoubleCoinsTimerText;
    /// The buy-car tutorial overlay; the shop checks whether it is showing.
    engine::Ref<engine::Entity> BuyCarTutorial;
    engine::Ref<engine::UiImage> BuyCarTutorialImage;
    engine::Ref<engine::UiRect> BuyCarTutorialText;
    Object CarTutorialPart1;
    Object CarTutorialPart2;
    Object CarTutorialPart3;
    engine::Ref<engine::UiRect> CoinTutText;
    engine::Ref<engine::UiRect> BuyButtonTutText;
    /// Where the guide's hints glide, laid out by the scene next to the controls they point at.
    struct BuyCarTutorialPlaces {
        engine::Vector2 titleShown{0.0f, 0.0f};
        engine::Vector2 titleGone{0.0f, -400.0f};
        engine::Vector2 coinsShown{566.17f, 389.0f};
        engine::Vector2 coinsRest{566.17f, 332.0f};
        engine::Vector2 buyShown{-153.0f, -89.0f};
        engine::Vector2 buyGone{-153.0f, -168.0f};
    };
    BuyCarTutorialPlaces buyCarTutorialPlaces;
    /// The tutorial hands and panels the entry flags show.
    Object _go_hand_VehicalSelection;
    Object _go_tutorial_Panel;
    Object _go_hand_CharaceteSelection;
    Object _go_Characeter_tutorial_Panel;
    Object _go_tutorial_ChallengeMode_Panel;
    Object _go_tutorial_ChallengeMode_Hand;
    Object DirectionalLight;
    /// Marks the chest button when a chest is ready (switched by the treasure slots).
    Object NotifyUI;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<M_ShopManager> _ShopManager;
    engine::Ref<M_CarEconomy> _CarEconomy;
    engine::Ref<LevelSetting> _levelSetting;
    GameEconomy* gameEconomy = nullptr;

    /// Registers the class-wide instance.
    void Awake() override;
    /// Device rules, the cooldown check, the decorations, the banner.
    void OnEnable() override;
    /// Records the screens' places and opens the first screen.
    void Start() override;

    /// The one way between screens.
    void ChangeScreen(SelectScreen screen);
    /// Screen buttons: each changes the screen, then slides `panel` (the screen it sits on) out.
    void Playbtn(engine::Entity* panel);
    void MovetoVehicalSelection(engine::Entity* panel);
    void VehicalScreenBtn(engine::Entity* panel);
    void MovetoCharacterSelection(engine::Entity* panel);
    /// Opens the level selection from the screen `panel` sits on.
    void MoveToLevelScreen(engine::Entity* panel);
    void BackToMenuBtn(engine::Entity* panel);
    void BackBtn(engine::Entity* panel);
    void ShopScreenBtn(engine::Entity* panel);
    void ShopScreen_backBtn(engine::Entity* panel);
    /// Starts the chosen level: the loading bar, then the gameplay scene.
    void LetsPlayBtn();

    /// The settings popup.
    void SettingPanelOpen();
    void SettingPanelClose();
    void ToggleVibrateOnOff();
    void OnSliderMusicVolume();
    void OnSliderSFXVolume();
    /// The message popup, used by the shop for "Not Enough Coins" and "Not Enough Diamonds".
    void OpenPopup(const std::string& message);
    void ClosePopup();
    /// The daily gift panel; the gift closes it after a claim.
    void OpenDailyRewaredPanel();
    void CloseDailyRewaredPanel();
    /// Hides the menu for the chest panel.
    void ShowTreasurePanel();
    /// The quit panel and its exit ad.
    void Quitbtn();
    void CloseQuitPanel();
    void Quit();
    /// Outside pages: privacy, the game's store page, the developer's page.
    void openPrivacyPolicy();
    void Like();
    void More();
    /// Asks for the free-coins video.
    void Free2000Coins();
    /// Opens (true) or closes the double-balances and free-diamonds popups.
    void AllCoinsAndDiamonds2XPopup(bool open);
    void VideoFor2DiamondsPopup(bool open);
    /// Ask for the videos behind the two popups.
    void AllCoinsAndDiamonds2X();
    void VideoFor2Diamonds();
    /// The buy-car tutorial overlay.
    void showBuyCarTutorial();
    void hideBuyCarTutorial();
    /// Reward handlers the reward dispatcher calls after a watched video.
    void Free2000CoinsSuccess();
    void DoubleCoinsRewardedCompleteSuccess();
    void VideoforDiamondsSucces();
    void RewardedVideoComplete() override;

    /// Starts or stops the double-balances cooldown ticker from the stored reward time.
    void DoubleAllCoinsButtonSetting();

    /// The screen shown now and the one before the last change.
    SelectScreen currentScreen() const { return _SelectScreen; }
    SelectScreen previousScreen() const { return _previosPanel; }
    /// True while the double-balances cooldown ticker runs.
    bool doubleCoinsCooling() const;
    /// Whole days since the last double-balances reward, as of the last check.
    double daysSinceDoubleCoins() const { return Days; }

    /// Target height of the screen for a device with that much memory.
    static int resolutionHeightForMemory(int totalMemoryMB);
    /// The enumeration name of a screen, as the log shows it.
    static std::string_view screenName(SelectScreen screen);
    /// The stored double-balances time, or a day long past when it is missing or unreadable.
    static engine::DateTime lastDoubleCoinsTime();

    static void resetClassState();

private:
    void applyDeviceRules();
    void SetResolution_AccordingToMemory();
    void CompatibleResoluton(int height);
    void startMenuAnimators();
    engine::Routine menuAnimators();
    /// A locked car is for sale and the coin balance covers its price.
    bool coinsCoverALockedCar() const;
    void showEquippedCar();
    void setButtons(const Buttons& buttons, bool on);
    void deferredSwitch(SelectScreen screen);
    void setMenuMusicVolume(float factor);
    void slideOut(engine::Entity* panel);
    void slideIn(const Object& panel);
    void showVibration(int value);
    void openLink(std::string_view address);
    void openRewardedVideo(RewardedVideoType kind);
    void rewardPopup(const engine::Ref<engine::UiRect>& box, bool open, bool touchesBackground);
    bool actOnEntryFlags();
    engine::Routine loadGameplay();
    engine::Routine doubleCoinsTicker();
    void buyCarTutorialPart1();
    void buyCarTutorialPart2();
    void buyCarTutorialPart3();

    SelectScreen _SelectScreen = SelectScreen::menuScreen;
    SelectScreen _previosPanel = SelectScreen::menuScreen;
    /// The screen the shop was opened from and the screen shown before that one, so that a trip to the
    /// shop and back leaves that screen's back button leading where it led before.
    SelectScreen _shopOpenedFrom = SelectScreen::menuScreen;
    SelectScreen _beforeShopOpener = SelectScreen::menuScreen;
    engine::RoutineHandle _corout_menuanim;
    bool _3dObj = false;
    engine::Vector3 _v2_setting_popup_Pos;
    engine::TimeSpan travelTimeAllCoins2X;
    double Days = 0.0;
    engine::RoutineHandle TimerCR2X;
    std::int32_t _iDayDurationInSeconds = 86400;
};

} // namespace game
