/*
 * Runs the main menu by turning a requested screen into a row of a table and applying that row to
 * panels, cameras, backdrop, buttons and music. ChangeScreen does the immediate part, and
 * deferredSwitch follows half a second later to switch off the panels that have slid away.
 * _SelectScreen and _previosPanel hold the current screen and the way back, so navigation has to
 * go through ChangeScreen to keep them right. Start measures the layout first, then opens a screen
 * chosen by static entry flags or, failing those, the menu. Popups, rewarded videos, the
 * double-coins countdown and the car-buying guide work beside this through named delayed calls,
 * routines and stored preferences.
 */
#include "game/menu/M_MenuController.h"
#include "game/rewards/TreasureManager.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Clock.h"
#include "engine/util/Log.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/data/ReleaseAddresses.h"
#include "game/level/LevelSetting.h"
#include "game/level/Requirement.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_ShopManager.h"
#include "game/menu/MenuScreensAnimations.h"
#include "game/menu/ResolutionByMemory.h"
#include "game/rewards/RewardHandler.h"
#include "game/vehicle/SoundManager.h"

#include <array>
#include <cstdio>

namespace game {

namespace {

using Screen = M_MenuController::SelectScreen;

// A table cell that either leaves a thing alone or switches it.
enum class Switch { Keep, On, Off };

// Garage turns the main camera on and the background camera off; Background does the reverse.
enum class Cameras { Keep, Garage, Background };

// OnTwice switches the backdrop on at once and again after kBackdropAgain. OffLater leaves it
// showing for kBackdropLater before it goes.
enum class Backdrop { Keep, OnTwice, Off, OffLater };

// What one screen does to the menu when it opens; see ChangeScreen.
struct ScreenRow {
    // Null for the character screen, whose panel ChangeScreen opens separately and which has no
    // slide-in.
    M_MenuController::Object M_MenuController::*panel;
    // Name under which the delayed deferredSwitch call is queued.
    const char* deferred;
    Cameras cameras;
    // True puts the canvas in overlay mode. False alone changes nothing: only the character screen
    // then moves the canvas to a camera, and the garage keeps the mode it finds.
    bool overlay;
    Backdrop backdrop;
    // On takes effect only after kDeferredSwitch for these buttons, while Off is immediate. The
    // three groups below switch at once in both directions.
    Switch mainButtons;
    Switch shopButtons;
    Switch vehicleButtons;
    Switch levelButtons;
    // Multiplies the player's stored music volume, so a stored 0.5 with a factor of 0.3 plays at
    // 0.15.
    float musicFactor;
};

constexpr float kMenuMusic = 0.3f;
constexpr float kGarageMusic = 0.2f;

// Rows in the order of the screen enumeration.
constexpr std::array<ScreenRow, 5> kScreens{{
    {&M_MenuController::_MenuPanel, "MenuScreen", Cameras::Background, true, Backdrop::OnTwice, Switch::On,
     Switch::Off, Switch::Off, Switch::Off, kMenuMusic},
    {&M_MenuController::_VehicalSelectionPanel, "VehicalSelectionScreen", Cameras::Garage, false,
     Backdrop::Keep, Switch::Off, Switch::Off, Switch::On, Switch::Off, kGarageMusic},
    {&M_MenuController::_ShopPanel, "ShopScreen", Cameras::Background, true, Backdrop::Off, Switch::Off,
     Switch::On, Switch::Off, Switch::Off, kMenuMusic},
    {&M_MenuController::_lvlPanel, "LevelScreen", Cameras::Keep, true, Backdrop::Keep, Switch::Keep,
     Switch::Keep, Switch::Off, Switch::On, kMenuMusic},
    {nullptr, "CharacterSelectionScreen", Cameras::Background, false, Backdrop::OffLater, Switch::Off,
     Switch::Keep, Switch::Keep, Switch::Keep, kGarageMusic},
}};

// The four screen panels and the screen each one is.
constexpr std::array<std::pair<M_MenuController::Object M_MenuController::*, Screen>, 4> kPanels{{
    {&M_MenuController::_MenuPanel, Screen::menuScreen},
    {&M_MenuController::_VehicalSelectionPanel, Screen::vehicalSelection},
    {&M_MenuController::_ShopPanel, Screen::shopScreen},
    {&M_MenuController::_lvlPanel, Screen::levelScreen},
}};

// Time an outgoing panel has to slide away before deferredSwitch deactivates it.
constexpr float kDeferredSwitch = 0.5f;
constexpr float kBackdropAgain = 0.3f;
// Shorter than kBackdropAgain, so if the player goes back to the menu just after the character
// screen opened, the menu's second switch-on still comes after the pending switch-off.
constexpr float kBackdropLater = 0.1f;
// Added to the settings box's resting height to park it out of sight.
constexpr float kSettingsHiddenRise = 1000.0f;
constexpr float kSettingsTime = 0.5f;
// Slightly longer than kSettingsTime, so the panel is deactivated only after its box has finished
// gliding away.
constexpr float kSettingsOffDelay = 0.56f;
constexpr float kRewardPopupTime = 0.1f;
constexpr float kRewardPopupHiddenY = 500.0f;
constexpr float kLoadingFill = 2.5f;
// Longer than kLoadingFill, so the bar stands full for half a second before the level load begins.
constexpr float kLoadingWait = 3.0f;
constexpr float kBannerDelay = 0.1f;
constexpr int kFreeCoins = 2000;
constexpr int kBuyCarTutorialDone = 1;

// Returns null for a null panel as well as for one without the component, so callers need a single
// check.
MenuScreensAnimations* animationsOf(engine::Entity* panel) {
    return panel ? panel->getComponent<MenuScreensAnimations>() : nullptr;
}

// Tweens are looked up by entity, so this ends whatever the manager has running for the
// component's whole entity, not just one movement.
void stopTweens(engine::Component& c) {
    engine::TweenManager::current().kill(&c.entity());
}

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

// Turns a component reference into its entity for engine::setActive, passing null through when the
// reference is empty.
template <typename T>
engine::Entity* objectOf(const engine::Ref<T>& c) {
    return c ? &c->entity() : nullptr;
}

// Can be null, which is why callers test the result and carry on without ads.
AdsManager* ads() {
    return AdsManager::Instance.get();
}

// A popup panel is an image whose first child is its box: the box glides to `y` while the panel's dim
// fades to `alpha`, both over `seconds`.
void glideBox(engine::UiImage& panel, float y, float seconds, float alpha, bool overshoot) {
    if (engine::Entity* box = panel.entity().child(0)) {
        auto* rt = box->getComponent<engine::UiRect>();
        // A box that is still opening when it is told to close would otherwise be pulled by two
        // tweens at once.
        stopTweens(*rt);
        engine::TweenHandle move = engine::tweens::anchorPosY(*rt, y, seconds);
        if (overshoot) {
            move.ease(engine::Ease::OutBack);
        }
    }
    engine::tweens::fade(panel, alpha, seconds);
}

// Gives 0 when the panel has no box, which leaves callers with the screen height alone as the
// hiding distance.
float boxHeight(const engine::UiImage& panel) {
    const engine::Entity* box = panel.entity().child(0);
    return box ? box->getComponent<engine::UiRect>()->size().y : 0.0f;
}

} // namespace

// Published here so that other code can reach the controller through _instance.
void M_MenuController::Awake() {
    _instance = this;
}

// Repeats on each enabling, unlike Start: device adjustments, the double-coins countdown, the
// button animators and the banner are set up again here.
void M_MenuController::OnEnable() {
    applyDeviceRules();
    SetResolution_AccordingToMemory();
    DoubleAllCoinsButtonSetting();
    // Devices in the two-gigabyte class go without the directional light.
    if (Requirement::memoryClass(engine::Device::current().totalMemoryMB()) ==
        Requirement::MemoryClass::TwoGB) {
        engine::setActive(DirectionalLight, false);
    }
    startMenuAnimators();
    M_StaticPrefStrings::_deadCountInThisLevel(0);
    engine::Application::setSleepTimeout(engine::Device::kSleepNever);
    // The banner is hidden before it is shown for the menu placement, so one left over from
    // elsewhere is not simply kept. The ads manager is looked up when the delay ends, not when the
    // call is queued.
    invoke("ShowMenuBanner", kBannerDelay, [] {
        if (AdsManager* a = ads()) {
            a->HIDE_BANNER();
            a->SHOW_BANNER(AdPlacement::MainMenu);
        }
    });
}

// The order matters: layout, then measuring, then the first screen. Sound and popup states are
// settled after a screen has been chosen.
void M_MenuController::Start() {
    // The slide distances come from the laid-out full-screen frame, which the first frame has not
    // measured yet.
    engine::Canvas::forceUpdateCanvases();
    if (engine::UiRect* frame = _lvlBgImg.get()) {
        // OpenPopup and ClosePopup add this height to the box height to find a place above the
        // screen.
        ScreenSize = frame->size();
    }
    for (const auto& [panel, screen] : kPanels) {
        if (MenuScreensAnimations* anim = animationsOf((this->*panel).get())) {
            // Positions are taken before the first ChangeScreen, because that call already starts
            // a slide.
            anim->GetObjectPositions();
        }
    }
    // The plain menu opens only when no entry flag has claimed the first screen.
    if (!actOnEntryFlags()) {
        ChangeScreen(Screen::menuScreen);
    }
    if (SoundManager* sound = _soundManager.get()) {
        sound->AdjustSFXVolumes();
        sound->AdjustMUSICVolumes();
        sound->PlayMainMenuMusic();
        // Comes last so that the menu track ends at the stored volume times 0.3, whatever the
        // calls before it set.
        setMenuMusicVolume(kMenuMusic);
    }
    if (engine::UiImage* settings = _obj_setting_panel.get()) {
        if (engine::Entity* box = settings->entity().child(0)) {
            auto* rt = box->getComponent<engine::UiRect>();
            // The authored position is kept as the open position before the box is moved away. A
            // box at y 40 is remembered as 40 and parked at 1040; SettingPanelOpen later glides it
            // back to 40.
            _v2_setting_popup_Pos = rt->anchoredPosition3D();
            rt->setAnchoredPosition({_v2_setting_popup_Pos.x, _v2_setting_popup_Pos.y + kSettingsHiddenRise});
        }
    }
    showVibration(M_StaticPrefStrings::Get_VibrationOnOff());
    if (engine::Slider* s = Slider_sfx.get()) {
        // The saved value is put on the slider without a notification, as this is not a change
        // made by the player.
        s->setValueWithoutNotify(M_StaticPrefStrings::Get_SFX_Volume());
    }
    if (engine::Slider* s = Slider_music.get()) {
        s->setValueWithoutNotify(M_StaticPrefStrings::Get_Music_Volume());
    }
    // Both reward popups start out closed, through the same path that closes them later.
    rewardPopup(rect_AllCoinsAndDiamonds2XPopup, false, true);
    rewardPopup(rect_VideoFor2DiamondsPopup, false, false);
    engine::AudioListener::setVolume(1.0f);
}

void M_MenuController::applyDeviceRules() {
    // Everything below applies only when the device model contains "iPad".
    if (engine::Device::current().model().find("iPad") == std::string::npos) {
        return;
    }
    if (engine::Canvas* canvas = _Canvas.get()) {
        if (auto* scaler = canvas->entity().getComponent<engine::CanvasScale>()) {
            // Zero makes the canvas scale follow the width alone.
            scaler->matchWidthOrHeight = 0.0f;
        }
    }
    if (engine::UiRect* play = _rect_playBtn.get(); play && !iPad_Pos_and_scale.empty()) {
        // Only the first entry of the list is used, and only as a position; an empty list leaves
        // the button where it was.
        play->setAnchoredPosition3D(iPad_Pos_and_scale.front());
    }
}

int M_MenuController::resolutionHeightForMemory(int totalMemoryMB) {
    return ResolutionByMemory::heightFor(totalMemoryMB);
}

// Total device memory picks a height through ResolutionByMemory, which then applies it.
void M_MenuController::SetResolution_AccordingToMemory() {
    CompatibleResoluton(resolutionHeightForMemory(engine::Device::current().totalMemoryMB()));
}

void M_MenuController::CompatibleResoluton(int height) {
    ResolutionByMemory::apply(height);
}

void M_MenuController::startMenuAnimators() {
    for (const auto& a : mainMenuAnimators) {
        if (a) {
            // Animators are held still first so that menuAnimators can release them one by one.
            a->setEnabled(false);
        }
    }
    // The handle is kept so that ChangeScreen can stop this run before starting another.
    _corout_menuanim = startRoutine(menuAnimators());
}

engine::Routine M_MenuController::menuAnimators() {
    for (std::size_t i = 0; i < mainMenuAnimators.size(); ++i) {
        float length = 0.0f;
        if (engine::Animator* a = mainMenuAnimators[i].get(); a && a->controller()) {
            const auto clips = a->controller()->clips();
            length = clips.empty() ? 0.0f : clips.front()->length();
        }
        co_await engine::WaitForSeconds(0.25f * length);
        // Fetched again because the animator may have been destroyed during the wait.
        if (engine::Animator* a = mainMenuAnimators[i].get()) {
            a->setEnabled(true);
        }
    }
}

std::string_view M_MenuController::screenName(SelectScreen screen) {
    switch (screen) {
    case Screen::menuScreen:
        return "menuScreen";
    case Screen::vehicalSelection:
        return "vehicalSelection";
    case Screen::shopScreen:
        return "shopScreen";
    case Screen::levelScreen:
        return "levelScreen";
    case Screen::characterSelection:
        return "characterSelection";
    }
    // Reached only by a value outside the enumeration; the switch has no default so that a
    // compiler can warn about a screen left out.
    return "";
}

// Opens a screen in two stages. This call activates and slides in the new panel and sets the
// shared parts of the menu; the old panel stays active so its slide-out can be seen until
// deferredSwitch runs. Handlers therefore call this first and slideOut afterwards.
void M_MenuController::ChangeScreen(SelectScreen screen) {
    engine::Log::info("ChangeScreen: " + std::string(screenName(screen)));
    if (M_CarEconomy* garage = M_CarEconomy::_instance.get()) {
        garage->MoveCarInView();
    }
    if (SoundManager* sound = _soundManager.get()) {
        sound->PlayButtonTapSound();
    }
    if (screen != Screen::vehicalSelection && BuyCarTutorial && BuyCarTutorial->activeSelf()) {
        // The guide points at the garage's buttons; it does not follow the player off the screen.
        hideBuyCarTutorial();
        // hideBuyCarTutorial normally closes the overlay only after its hint has slid away for a
        // second, which is too late when the screen itself is changing.
        engine::setActive(BuyCarTutorial, false);
    }
    // Entering the shop saves both its opener and the opener's own way back, since _previosPanel
    // is about to be overwritten. Asking for the shop while already in it must not replace them.
    if (screen == Screen::shopScreen && _SelectScreen != Screen::shopScreen) {
        _shopOpenedFrom = _SelectScreen;
        _beforeShopOpener = _previosPanel;
    }
    // Example: menu, garage, shop, garage. Opening the shop saves the garage as opener and the
    // menu as the screen before it. On return _previosPanel becomes the menu again, so Back in the
    // garage leads to the menu and not round to the shop.
    const bool backFromShop = _SelectScreen == Screen::shopScreen && screen == _shopOpenedFrom;
    _previosPanel = backFromShop ? _beforeShopOpener : _SelectScreen;
    setMenuMusicVolume(kMenuMusic);
    if (screen == Screen::menuScreen) {
        showEquippedCar();
    }

    // The screen's numeric value is the row index, so a new screen needs a row at the same
    // position and a value within the array.
    const ScreenRow& row = kScreens[static_cast<std::size_t>(screen)];
    if (row.panel) {
        if (engine::Entity* panel = (this->*row.panel).get()) {
            if (screen == Screen::levelScreen && _Canvas) {
                // Pixel snapping goes off when the level screen opens, and nothing in this class
                // turns it back on.
                _Canvas->pixelPerfect = false;
            }
            // The new panel takes the first place among its siblings while the outgoing one is
            // still active beside it.
            panel->setAsFirstSibling();
            panel->setActive(true);
        }
    }
    if (screen == Screen::characterSelection) {
        engine::setActive(_CharacterSelectionPanel, true);
    }
    // The screen is captured by value, so the delayed call works with the screen requested here,
    // even if _SelectScreen has changed by then.
    invoke(row.deferred, kDeferredSwitch, [this, screen] { deferredSwitch(screen); });
    if (row.panel) {
        slideIn(this->*row.panel);
    }
    if (row.cameras != Cameras::Keep) {
        const bool garage = row.cameras == Cameras::Garage;
        engine::setActive(objectOf(_mainCamera), garage);
        engine::setActive(objectOf(_MenuBg_camera), !garage);
        // The orbit component is only ever enabled here; leaving the garage disables the camera's
        // entity instead.
        if (engine::Component* orbit = _mainCameraOrbit.get(); orbit && garage) {
            orbit->setEnabled(true);
        }
    }
    if (engine::Canvas* canvas = _Canvas.get()) {
        if (row.overlay) {
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceOverlay;
        } else if (screen == Screen::characterSelection) {
            canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
            // The background camera stands in when no character camera is assigned.
            canvas->worldCamera = _characterCamera ? _characterCamera : _MenuBg_camera;
        }
    }
    switch (row.backdrop) {
    case Backdrop::OnTwice:
        engine::setActive(_MainMenuBg, true);
        // The repeat restores the backdrop if a switch-off queued by the character screen lands in
        // between.
        invoke("MainMenuBgOn", kBackdropAgain, [this] { engine::setActive(_MainMenuBg, true); });
        break;
    case Backdrop::Off:
        engine::setActive(_MainMenuBg, false);
        break;
    case Backdrop::OffLater:
        invoke("MainMenuBgOff", kBackdropLater, [this] { engine::setActive(_MainMenuBg, false); });
        break;
    case Backdrop::Keep:
        break;
    }
    if (row.mainButtons == Switch::On) {
        // Held back until the slide is over, so the main buttons cannot be pressed while the menu
        // is still arriving.
        invoke("MainMenuBtnsOn", kDeferredSwitch, [this] { setButtons(_MainMenuBtns, true); });
    } else if (row.mainButtons == Switch::Off) {
        setButtons(_MainMenuBtns, false);
    }
    for (const auto& [buttons, state] :
         {std::pair{&_ShopScreenBtns, row.shopButtons}, std::pair{&_VehicalSelectionBtns, row.vehicleButtons},
          std::pair{&_lvlBtns, row.levelButtons}}) {
        // Keep means the group retains whatever state the previous screen left.
        if (state != Switch::Keep) {
            setButtons(*buttons, state == Switch::On);
        }
    }
    setMenuMusicVolume(row.musicFactor);

    if (screen == Screen::menuScreen) {
        // A run begun by OnEnable or by an earlier visit may still be waiting between animators;
        // without the stop, two runs would work through the same list.
        stopRoutine(_corout_menuanim);
        startMenuAnimators();
    } else if (screen == Screen::vehicalSelection) {
        if (M_CarEconomy* garage = _CarEconomy.get()) {
            // The menu's car display gives way to the garage's own view.
            engine::setActive(garage->_MainCar, false);
            garage->VehicalSelectionScreenEnable();
            engine::setActive(garage->go_btn_next, false);
            engine::setActive(garage->go_btn_equip, true);
            // The garage opens on an owned car, so the buy buttons that share the equip button's place
            // must not cover it.
            engine::setActive(garage->go_btn_Buy, false);
        }
        // Settings can still be open over the menu, and the garage should not carry them along.
        SettingPanelClose();
        // The way to buying a car is shown on one visit, and only once the coins cover one.
        if (prefs().getInt("HideCarTutorial", 0) != kBuyCarTutorialDone && coinsCoverALockedCar()) {
            invoke("ShowBuyCarTutorial", kDeferredSwitch, [this] { showBuyCarTutorial(); });
        }
    } else if (screen == Screen::levelScreen) {
        if (LevelSetting* levels = _levelSetting.get()) {
            engine::setActive(levels->ModePanel, true);
        }
    }
    // Assigned last, because the shop bookkeeping above needs _SelectScreen to be the screen being
    // left.
    _SelectScreen = screen;
}

// True when at least one locked car has a coin price within the player's coins. A price of 0 is
// not counted as an offer, and an exact match is enough: 2000 coins cover a car at 2000. Without
// economy data the answer is false.
bool M_MenuController::coinsCoverALockedCar() const {
    if (!gameEconomy) {
        return false;
    }
    const int coins = prefs().getInt(M_StaticPrefStrings::No_of_Coins, 0);
    for (const Vehicles& v : gameEconomy->vehicles) {
        if (!v.Unlocked() && v.Coins_To_Buy > 0 && v.Coins_To_Buy <= coins) {
            return true;
        }
    }
    return false;
}

void M_MenuController::showEquippedCar() {
    M_CarEconomy* garage = _CarEconomy.get();
    engine::Entity* holder = garage ? garage->_MainCar.get() : nullptr;
    if (!holder || !gameEconomy) {
        return;
    }
    const auto& vehicles = gameEconomy->vehicles;
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        // Child i of the holder has to be the model of vehicle i. All of them are hidden first, so
        // a car that was equipped earlier does not stay beside the new one.
        engine::setActive(holder->child(i), false);
    }
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        // A car marked equipped but still locked is not shown; if no car passes both tests, the
        // holder stays empty.
        if (vehicles[i].Unlocked() && vehicles[i].Equipped()) {
            engine::setActive(holder->child(i), true);
        }
    }
}

// Changes only whether the buttons react, not whether they are visible. Empty slots in the list
// are skipped.
void M_MenuController::setButtons(const Buttons& buttons, bool on) {
    for (const auto& b : buttons) {
        if (b) {
            b->interactable = on;
        }
    }
}

// Second stage of ChangeScreen, run once the slides have had their time. For the character screen
// no entry of kPanels matches, so the four panels go off and the character panel is set on its own
// below.
void M_MenuController::deferredSwitch(SelectScreen screen) {
    if (screen == Screen::levelScreen) {
        if (LevelSetting* levels = _levelSetting.get()) {
            levels->SliderToLvl();
        }
    }
    for (const auto& [panel, which] : kPanels) {
        engine::Entity* p = (this->*panel).get();
        engine::setActive(p, which == screen);
        if (which != screen) {
            if (MenuScreensAnimations* anim = animationsOf(p)) {
                // Panels not in use are placed at their off-screen positions, ready for the next
                // slide-in.
                anim->SetObjectToOutScreenPositions();
            }
        }
    }
    engine::setActive(_CharacterSelectionPanel, screen == Screen::characterSelection);
    if (screen == Screen::menuScreen) {
        engine::setActive(_MainMenuBg, true);
    }
    // A message popup left open does not outlast a change of screen.
    engine::setActive(objectOf(_PopupPanel), false);
}

void M_MenuController::setMenuMusicVolume(float factor) {
    if (SoundManager* sound = _soundManager.get()) {
        if (engine::AudioSource* music = sound->_as_mainmenuBGSound.get()) {
            music->setVolume(M_StaticPrefStrings::Get_Music_Volume() * factor);
        }
    }
}

// Accepts null or a panel without animations, as the buttons hand their panel over unchecked.
void M_MenuController::slideOut(engine::Entity* panel) {
    if (MenuScreensAnimations* anim = animationsOf(panel)) {
        anim->CallReturnAnimation();
    }
}

void M_MenuController::slideIn(const Object& panel) {
    if (MenuScreensAnimations* anim = animationsOf(panel.get())) {
        anim->CallAnim();
    }
}

void M_MenuController::Playbtn(engine::Entity* panel) {
    ChangeScreen(Screen::vehicalSelection);
    slideOut(panel);
    engine::Log::info("ButtonClicked_PlayButton");
}

void M_MenuController::MovetoVehicalSelection(engine::Entity* panel) {
    if (AdsManager* a = ads()) {
        // The ad is requested before the screen changes here, while MoveToLevelScreen asks for its
        // ad after the change.
        a->SHOW_INTERTITIAL(AdPlacement::Transition1);
    }
    ChangeScreen(Screen::vehicalSelection);
    // Only a panel that is actually showing has anything to slide out.
    if (panel && panel->activeInHierarchy()) {
        slideOut(panel);
    }
}

void M_MenuController::VehicalScreenBtn(engine::Entity* panel) {
    ChangeScreen(Screen::vehicalSelection);
    slideOut(panel);
}

void M_MenuController::MovetoCharacterSelection(engine::Entity* panel) {
    ChangeScreen(Screen::characterSelection);
    slideOut(panel);
}

void M_MenuController::MoveToLevelScreen(engine::Entity* panel) {
    if (Move_VehicalSelection) {
        // The vehicle tutorial goes straight on to level 4 instead of the level list.
        if (M_CarEconomy* garage = _CarEconomy.get()) {
            garage->MoveCarInView();
        }
        if (LevelSetting* levels = _levelSetting.get()) {
            levels->OnSelectLevel_2(4, LevelSetting::ModeNo);
        }
        // Returns without ChangeScreen, so the screen bookkeeping stays on the garage while the
        // loading panel takes over.
        LetsPlayBtn();
        return;
    }
    ChangeScreen(Screen::levelScreen);
    slideOut(panel);
    if (AdsManager* a = ads()) {
        a->SHOW_INTERTITIAL(AdPlacement::Transition2);
    }
    engine::Log::info("ButtonClicked_NextButton_Carselection");
}

void M_MenuController::BackToMenuBtn(engine::Entity* panel) {
    ChangeScreen(Screen::menuScreen);
    slideOut(panel);
}

void M_MenuController::BackBtn(engine::Entity* panel) {
    // ChangeScreen takes its argument by value, so overwriting _previosPanel inside it does not
    // alter the target.
    ChangeScreen(_previosPanel);
    slideOut(panel);
}

void M_MenuController::ShopScreenBtn(engine::Entity* panel) {
    ChangeScreen(Screen::shopScreen);
    slideOut(panel);
    if (MenuScreensAnimations* anim = animationsOf(panel)) {
        // The panel that held the button overrides the bookkeeping: opened from the level panel,
        // the shop returns to the levels even if _SelectScreen said otherwise. Other panels keep
        // what ChangeScreen recorded.
        if (anim->_screen == MenuScreensAnimations::Screen::level) {
            _previosPanel = Screen::levelScreen;
        } else if (anim->_screen == MenuScreensAnimations::Screen::vehical) {
            _previosPanel = Screen::vehicalSelection;
        }
    }
}

void M_MenuController::ShopScreen_backBtn(engine::Entity* panel) {
    // The character screen maps to the garage, and any source other than the garage, character or
    // level screen ends at the menu.
    Screen target = Screen::menuScreen;
    if (_previosPanel == Screen::vehicalSelection || _previosPanel == Screen::characterSelection) {
        target = Screen::vehicalSelection;
    } else if (_previosPanel == Screen::levelScreen) {
        target = Screen::levelScreen;
    }
    ChangeScreen(target);
    slideOut(panel);
}

void M_MenuController::LetsPlayBtn() {
    if (SoundManager* sound = _soundManager.get()) {
        if (engine::AudioSource* music = sound->_as_mainmenuBGSound.get()) {
            music->stop();
        }
    }
    // The loading panel is shown before the screen panels go, and the load itself is left to the
    // routine so the bar has time to fill.
    engine::setActive(LoadingPanel2, true);
    for (const auto& [panel, screen] : kPanels) {
        engine::setActive(this->*panel, false);
    }
    if (AdsManager* a = ads()) {
        a->SHOW_BANNER(AdPlacement::MainMenu);
    }
    startRoutine(loadGameplay());
}

engine::Routine M_MenuController::loadGameplay() {
    if (engine::UiImage* fill = _img_loading_Filled.get()) {
        fill->fillAmount = 0.0f;
        engine::tweens::fillAmount(*fill, 1.0f, kLoadingFill);
    }
    // The bar is driven by this fixed time and not by load progress; the load starts only after
    // the wait.
    co_await engine::WaitForSeconds(kLoadingWait);
    SceneManage::loadGameplay();
}

void M_MenuController::SettingPanelOpen() {
    engine::UiImage* panel = _obj_setting_panel.get();
    if (!panel) {
        return;
    }
    panel->entity().setActive(true);
    // Depends on the resting position Start recorded. The panel has to be active before its box
    // starts to glide.
    glideBox(*panel, _v2_setting_popup_Pos.y, kSettingsTime, 0.8f, true);
}

void M_MenuController::SettingPanelClose() {
    engine::UiImage* panel = _obj_setting_panel.get();
    if (!panel) {
        return;
    }
    glideBox(*panel, _v2_setting_popup_Pos.y + kSettingsHiddenRise, kSettingsTime, 0.0f, true);
    engine::setActive(_MainMenuBg, true);
    invoke("SettingPanelOff", kSettingsOffDelay,
           [this] { engine::setActive(objectOf(_obj_setting_panel), false); });
}

// Expects 1 for on and 0 for off. Any other value hides both the on and the off indicators.
void M_MenuController::showVibration(int value) {
    const bool on = value == 1;
    engine::setActive(img_vibrationOn, on);
    engine::setActive(_vibrationOnTxt, on);
    engine::setActive(img_vibrationOff, value == 0);
    engine::setActive(_vibrationOffTxt, value == 0);
}

void M_MenuController::ToggleVibrateOnOff() {
    // Flips between the two stored values: 1 - 1 gives 0 and 1 - 0 gives 1.
    const int value = 1 - M_StaticPrefStrings::Get_VibrationOnOff();
    M_StaticPrefStrings::Set_VibrationOnOff(value);
    showVibration(value);
}

void M_MenuController::OnSliderMusicVolume() {
    if (engine::Slider* s = Slider_music.get()) {
        // The new value is stored before the sound manager is asked to adjust. Without a slider
        // the stored value stays as it was.
        M_StaticPrefStrings::Set_Music_Volume(s->value());
    }
    if (SoundManager* sound = _soundManager.get()) {
        sound->AdjustMUSICVolumes();
    }
}

void M_MenuController::OnSliderSFXVolume() {
    if (engine::Slider* s = Slider_sfx.get()) {
        M_StaticPrefStrings::Set_SFX_Volume(s->value());
    }
    if (SoundManager* sound = _soundManager.get()) {
        sound->AdjustSFXVolumes();
    }
}

// Relies on a fixed hierarchy: the panel's first child is the box, and the box's first child holds
// the text. Without a box the dimming still appears, but no message.
void M_MenuController::OpenPopup(const std::string& message) {
    engine::UiImage* panel = _PopupPanel.get();
    if (!panel) {
        return;
    }
    engine::Entity* box = panel->entity().child(0);
    if (engine::Entity* label = box ? box->child(0) : nullptr) {
        if (auto* text = label->getComponent<engine::Text>()) {
            text->setText(message);
        }
    }
    panel->entity().setActive(true);
    panel->setAlpha(0.0f);
    if (box) {
        auto* rt = box->getComponent<engine::UiRect>();
        // The box starts above its resting place at y 0 by its own height plus the screen's: 400
        // high on a 1080 screen starts at 1480. Its x is left alone.
        rt->setAnchoredPosition({rt->anchoredPosition().x, boxHeight(*panel) + ScreenSize.y});
    }
    glideBox(*panel, 0.0f, popUp_speed, 0.4f, true);
    // The 3D stage would show through the dimmed backdrop, so it steps away until the popup closes.
    if (_MainMenuBg && _MainMenuBg->activeSelf()) {
        // Remembers that the popup hid the backdrop, so ClosePopup does not switch on one that was
        // already off.
        _3dObj = true;
        _MainMenuBg->setActive(false);
    }
}

void M_MenuController::ClosePopup() {
    engine::UiImage* panel = _PopupPanel.get();
    if (!panel) {
        return;
    }
    glideBox(*panel, boxHeight(*panel) + ScreenSize.y, popUp_speed, 0.0f, false);
    invoke("PopupOff", popUp_speed, [this] { engine::setActive(objectOf(_PopupPanel), false); });
    // The cars return a tenth of a second before the popup panel goes off.
    invoke("MainCarsOn", popUp_speed - 0.1f, [] {
        if (M_CarEconomy* garage = M_CarEconomy::_instance.get()) {
            garage->MainCarsOn();
        }
    });
    if (_3dObj) {
        engine::setActive(_MainMenuBg, true);
        // Cleared so that a second close does not switch the backdrop on again.
        _3dObj = false;
    }
}

void M_MenuController::OpenDailyRewaredPanel() {
    engine::setActive(_dailyRewaredPanel, true);
    engine::setActive(_MainMenuBg, false);
}

void M_MenuController::CloseDailyRewaredPanel() {
    engine::setActive(_dailyRewaredPanel, false);
    engine::setActive(_MainMenuBg, true);
}

void M_MenuController::ShowTreasurePanel() {
    if (TreasureManager* chests = TreasureManager::instance.get()) {
        chests->showTreasurePanel();
    }
    engine::setActive(objectOf(_mainCamera), false);
    engine::setActive(_MenuPanel, false);
}

void M_MenuController::Quitbtn() {
    engine::Log::info("QuitButton");
    if (engine::Entity* panel = _quitGamepanel.get()) {
        panel->setActive(true);
        engine::Transform& t = panel->transform();
        engine::Vector3 at = t.localPosition();
        t.setLocalPosition({at.x, 10.0f, at.z});
        engine::tweens::localMoveY(t, 0.0f, 10.0f).ease(engine::Ease::OutBack);
    }
    if (AdsManager* a = ads()) {
        a->SHOW_INTERTITIAL(AdPlacement::AppExit);
    }
}

void M_MenuController::CloseQuitPanel() {
    engine::setActive(_quitGamepanel, false);
    engine::setActive(_MainMenuBg, true);
}

void M_MenuController::Quit() {
    engine::Application::quit();
}

// Stores the consent preference before leaving for the browser; the policy, store and developer
// links share this path.
void M_MenuController::openLink(std::string_view address) {
    prefs().setInt("showConsent", 1);
    engine::Application::openUrl(address);
}

void M_MenuController::openPrivacyPolicy() {
    openLink(PrivacyPolicyLink);
}

void M_MenuController::Like() {
    openLink(ReleaseAddresses::kStorePage);
}

void M_MenuController::More() {
    openLink(ReleaseAddresses::kDeveloperPage);
}

// Does nothing unless both the reward handler and the ads manager exist, so no reward kind is left
// set without an ad request to match it.
void M_MenuController::openRewardedVideo(RewardedVideoType kind) {
    RewardHandler* rewards = RewardHandler::instance.get();
    AdsManager* a = ads();
    if (!rewards || !a) {
        return;
    }
    // Set before the ad is requested, because RewardedVideoComplete carries no kind of its own and
    // leaves the reward to this handler.
    rewards->rewardedVideoType = kind;
    a->CallRewardedAd(*this);
}

void M_MenuController::Free2000Coins() {
    engine::Log::info("Free2000Coins");
    openRewardedVideo(RewardedVideoType::FreeCoins2k);
}

void M_MenuController::AllCoinsAndDiamonds2X() {
    openRewardedVideo(RewardedVideoType::AllCoins2x);
}

void M_MenuController::VideoFor2Diamonds() {
    openRewardedVideo(RewardedVideoType::Get2Diamonds);
}

void M_MenuController::RewardedVideoComplete() {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

void M_MenuController::Free2000CoinsSuccess() {
    if (M_ShopManager* shop = _ShopManager.get()) {
        shop->UpdateCurrency(kFreeCoins, 0, 1.0f);
    }
}

// Opens or closes a reward popup whose box sits inside the parent that is switched on and off.
// touchesBackground marks the popup that also hides the backdrop while open. A missing box makes
// the call do nothing.
void M_MenuController::rewardPopup(const engine::Ref<engine::UiRect>& box, bool open,
                                   bool touchesBackground) {
    engine::UiRect* rt = box.get();
    if (!rt) {
        return;
    }
    stopTweens(*rt);
    if (open) {
        engine::setActive(rt->entity().parent(), true);
        engine::tweens::anchorPosY(*rt, 0.0f, kRewardPopupTime);
        if (touchesBackground) {
            engine::setActive(_MainMenuBg, false);
        }
        return;
    }
    engine::tweens::anchorPosY(*rt, kRewardPopupHiddenY, kRewardPopupTime);
    // The parent stays active until the box has slid away. The reference is captured by copy and
    // tested again, since the box may be gone by then.
    invoke("RewardPopupOff", kRewardPopupTime, [this, box, touchesBackground] {
        if (engine::UiRect* r = box.get()) {
            engine::setActive(r->entity().parent(), false);
        }
        // Tested when the delay ends, so a player who has moved on to another screen does not get
        // the menu backdrop there.
        if (touchesBackground && _SelectScreen == Screen::menuScreen) {
            engine::setActive(_MainMenuBg, true);
        }
    });
}

void M_MenuController::AllCoinsAndDiamonds2XPopup(bool open) {
    rewardPopup(rect_AllCoinsAndDiamonds2XPopup, open, true);
}

void M_MenuController::VideoFor2DiamondsPopup(bool open) {
    rewardPopup(rect_VideoFor2DiamondsPopup, open, false);
}

void M_MenuController::DoubleCoinsRewardedCompleteSuccess() {
    if (M_ShopManager* shop = _ShopManager.get()) {
        shop->AllCoinsAndDiamonds2x();
    }
    AllCoinsAndDiamonds2XPopup(false);
    // The time must be stored before DoubleAllCoinsButtonSetting, which reads it back to decide
    // whether the countdown runs.
    prefs().setString(_str_PreviousDoubleAllCoinsAvailedTime, engine::Clock::current().now().cultureText());
    DoubleAllCoinsButtonSetting();
}

void M_MenuController::VideoforDiamondsSucces() {
    if (M_ShopManager* shop = _ShopManager.get()) {
        shop->Free2DiamondssVideoSuccess();
    }
    VideoFor2DiamondsPopup(false);
}

engine::DateTime M_MenuController::lastDoubleCoinsTime() {
    // Far enough back to count as more than a day ago, so a player with no usable stored time gets
    // the offer at once.
    const engine::DateTime longAgo = *engine::DateTime::fromParts(kNeverDoubledYear, 6, 12, 18, 32, 0);
    const std::string stored = prefs().getString(_str_PreviousDoubleAllCoinsAvailedTime, "");
    if (stored.empty()) {
        return longAgo;
    }
    const auto parsed = engine::DateTime::parseCulture(stored);
    if (!parsed) {
        engine::Log::error("DoubleAllCoinsTime: unreadable time '" + stored + "', counted as missing");
        return longAgo;
    }
    // A time ahead of the clock (the clock was set back) would keep the offer cooling for ever.
    if (*parsed > engine::Clock::current().now()) {
        return longAgo;
    }
    return *parsed;
}

// A stored handle is not enough, as its routine may already have ended; the scheduler is asked as
// well.
bool M_MenuController::doubleCoinsCooling() const {
    return TimerCR2X.valid() && engine::Engine::current().routines().isRunning(TimerCR2X);
}

// Compares whole days since the last doubling. At 23 h 59 min Days is 0 and the countdown runs;
// from 24 h it is 1, the countdown stops and its text is cleared.
void M_MenuController::DoubleAllCoinsButtonSetting() {
    travelTimeAllCoins2X = engine::Clock::current().now() - lastDoubleCoinsTime();
    Days = travelTimeAllCoins2X.days();
    if (Days <= 0) {
        if (doubleCoinsCooling()) {
            // One ticker at a time: an earlier one is stopped before the new one takes over the
            // handle.
            stopRoutine(TimerCR2X);
        }
        TimerCR2X = startRoutine(doubleCoinsTicker());
        return;
    }
    if (TimerCR2X.valid()) {
        stopRoutine(TimerCR2X);
        TimerCR2X = {};
    }
    if (engine::Text* text = DoubleCoinsTimerText.get()) {
        text->setText("");
    }
}

engine::Routine M_MenuController::doubleCoinsTicker() {
    for (;;) {
        // Worked out afresh from the clock on each pass, so late wake-ups do not make the
        // countdown drift.
        travelTimeAllCoins2X = engine::Clock::current().now() - lastDoubleCoinsTime();
        const double left = _iDayDurationInSeconds - travelTimeAllCoins2X.totalSeconds();
        if (left <= 0.0) {
            // Stopping this routine from inside itself is not allowed; end it and let the check settle.
            TimerCR2X = {};
            DoubleAllCoinsButtonSetting();
            co_return;
        }
        // The fraction is dropped: 3725.9 s left becomes 3725 and shows as 01:02:05.
        const int seconds = static_cast<int>(left);
        char shown[16];
        std::snprintf(shown, sizeof shown, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
        if (engine::Text* text = DoubleCoinsTimerText.get()) {
            text->setText(shown);
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

// First step of a chain in which each part queues the next: this one at 0 s, part 1 at 3 s, part 2
// at 6 s and part 3 at 9.5 s. The last part stays up until hideBuyCarTutorial.
void M_MenuController::showBuyCarTutorial() {
    // Read again because ChangeScreen queues this call half a second ahead, and the guide may have
    // been dismissed since.
    if (prefs().getInt("HideCarTutorial", 0) == kBuyCarTutorialDone) {
        engine::Log::info("Tutorial Over");
        return;
    }
    engine::setActive(BuyCarTutorial, true);
    engine::setActive(objectOf(BuyCarTutorialImage), true);
    engine::setActive(CarTutorialPart3, true);
    if (engine::UiImage* dim = BuyCarTutorialImage.get()) {
        // The dimming waits a second and then takes a second, alongside the title, so both are
        // settled before part 1 at 3 s.
        engine::tweens::fade(*dim, 0.7f, 1.0f).delay(1.0f);
    }
    if (engine::UiRect* text = BuyCarTutorialText.get()) {
        engine::tweens::anchorPos(*text, buyCarTutorialPlaces.titleShown, 1.0f).delay(1.0f);
    }
    invoke("BuyCarTutorialPart1", 3.0f, [this] { buyCarTutorialPart1(); });
}

void M_MenuController::buyCarTutorialPart1() {
    if (engine::UiRect* text = BuyCarTutorialText.get()) {
        engine::tweens::anchorPos(*text, buyCarTutorialPlaces.titleGone, 1.0f).delay(1.0f);
    }
    if (engine::UiImage* dim = BuyCarTutorialImage.get()) {
        engine::tweens::fade(*dim, 0.0f, 1.0f);
    }
    invoke("BuyCarTutorialPart2", 3.0f, [this] { buyCarTutorialPart2(); });
}

void M_MenuController::buyCarTutorialPart2() {
    engine::setActive(CarTutorialPart3, false);
    if (engine::UiImage* dim = BuyCarTutorialImage.get()) {
        engine::tweens::fade(*dim, 0.7f, 1.0f);
        // Queued together with the fade-in: the dim holds from 1 s to 3 s, then clears while the
        // coin hint moves to its rest place.
        engine::tweens::fade(*dim, 0.0f, 1.0f).delay(3.0f);
    }
    engine::setActive(CarTutorialPart1, true);
    if (engine::UiRect* coin = CoinTutText.get()) {
        engine::tweens::anchorPos(*coin, buyCarTutorialPlaces.coinsShown, 1.0f);
        engine::tweens::anchorPos(*coin, buyCarTutorialPlaces.coinsRest, 1.0f).delay(3.0f);
    }
    invoke("BuyCarTutorialPart3", 3.5f, [this] { buyCarTutorialPart3(); });
}

void M_MenuController::buyCarTutorialPart3() {
    engine::setActive(CarTutorialPart1, false);
    if (engine::UiImage* dim = BuyCarTutorialImage.get()) {
        engine::tweens::fade(*dim, 0.7f, 1.0f);
    }
    engine::setActive(CarTutorialPart2, true);
    if (engine::UiRect* hint = BuyButtonTutText.get()) {
        engine::tweens::anchorPos(*hint, buyCarTutorialPlaces.buyShown, 1.0f);
    }
}

void M_MenuController::hideBuyCarTutorial() {
    engine::Log::info("hideBuyCarTutorial");
    // Stored at once, so the guide counts as seen even if the closing animation never finishes.
    prefs().setInt("HideCarTutorial", kBuyCarTutorialDone);
    // A part still waiting would bring the overlay's dim image back after it was dismissed.
    for (const char* part : {"BuyCarTutorialPart1", "BuyCarTutorialPart2", "BuyCarTutorialPart3"}) {
        cancelInvoke(part);
    }
    if (engine::UiImage* dim = BuyCarTutorialImage.get()) {
        engine::tweens::fade(*dim, 0.5f, 1.0f);
    }
    // The callback may run after the controller is gone, so it holds a checked reference and not a
    // bare this.
    const engine::Ref<M_MenuController> self = this;
    auto close = [self] {
        if (self) {
            engine::setActive(self->BuyCarTutorial, false);
            engine::setActive(self->CarTutorialPart3, false);
        }
    };
    if (engine::UiRect* hint = BuyButtonTutText.get()) {
        engine::tweens::anchorPos(*hint, buyCarTutorialPlaces.buyGone, 1.0f).onComplete(close);
    } else {
        // With no hint to animate there is no completion to wait for, so the overlay closes
        // immediately.
        close();
    }
}

// Tries the static entry flags in a fixed order and acts on the first that applies; true tells
// Start that a screen is already open. Flags further down stay set for a later Start.
bool M_MenuController::actOnEntryFlags() {
    if (NextLvl) {
        ChangeScreen(Screen::levelScreen);
        if (LevelSetting* levels = _levelSetting.get()) {
            // The level is set before the mode is chosen. Mode 1 goes to arcade, 3 to challenge
            // and any other value to racing.
            levels->CurrentSelectedLevel = 1;
            if (LevelSetting::ModeNo == 1) {
                levels->ArcadeMode();
            } else if (LevelSetting::ModeNo == 3) {
                levels->ChallengeMode();
            } else {
                levels->RacingMode();
            }
        }
        NextLvl = false;
        return true;
    }
    const bool secondCarLocked =
        gameEconomy && gameEconomy->vehicles.size() > 1 && !gameEconomy->vehicles[1].Unlocked();
    // This flag is not cleared here, unlike the others, because MoveToLevelScreen still reads it
    // when the player leaves the garage.
    if (Move_VehicalSelection && secondCarLocked) {
        ChangeScreen(Screen::vehicalSelection);
        engine::setActive(_vechialSelectionBackBtn, false);
        engine::Log::info("Vehical Selection ");
        // Queued so that it runs after ChangeScreen has finished its own garage set-up.
        invoke("VehicleTutorial", 0.01f, [this] {
            if (M_CarEconomy* garage = _CarEconomy.get()) {
                garage->OnCarBtnclick(1);
            }
            engine::setActive(_go_hand_VehicalSelection, true);
            engine::setActive(_go_tutorial_Panel, true);
        });
        return true;
    }
    if (Move_CharacterSelection) {
        ChangeScreen(Screen::characterSelection);
        engine::setActive(_go_hand_CharaceteSelection, true);
        engine::setActive(_go_Characeter_tutorial_Panel, true);
        engine::setActive(_MainMenuBg, false);
        invoke("MainMenuBgOff", kBackdropLater, [this] { engine::setActive(_MainMenuBg, false); });
        Move_CharacterSelection = false;
        return true;
    }
    if (ChallengeModeUnlockScreen) {
        ChangeScreen(Screen::levelScreen);
        engine::setActive(_vechialSelectionBackBtn, false);
        invoke("ChallengeModeTutorial", 0.01f, [this] {
            engine::setActive(_go_tutorial_ChallengeMode_Panel, true);
            engine::setActive(_go_tutorial_ChallengeMode_Hand, true);
        });
        ChallengeModeUnlockScreen = false;
        prefs().setInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 2);
        return true;
    }
    return false;
}

// Puts the static entry flags back to their starting values; being static, they otherwise outlive
// any single controller.
void M_MenuController::resetClassState() {
    comingFromMainMenu = true;
    NextLvl = false;
    Move_VehicalSelection = false;
    Move_CharacterSelection = false;
    ChallengeModeUnlockScreen = false;
}

namespace {
// The registration runs during static initialisation. The comma expression discards the call's
// result and yields true, which only gives the constant something to hold.
const bool kRegistered = (engine::ClassState::registerReset(&M_MenuController::resetClassState), true);
}

} // namespace game
