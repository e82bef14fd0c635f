/*
 * Runs the level's HUD and its pause, win and fail screens: it counts the run in, shows clock,
 * speed and coins, passes presses to the car and loads the next scene. Start binds the car,
 * CountDownTimer leads to GoImage, which sets the controller's gameStart, and from then on Update
 * draws the clock. LevelComlete or LevelFailed swaps the HUD for an end screen. Level number and
 * checkpoint live in class-wide fields of GameManagerScript and so survive a scene load; coins and
 * diamonds live in the preferences.
 */
#include "game/level/UIController.h"
#include "game/rewards/ForceOpenTreasure.h"
#include "game/rewards/LeaderboardScript.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureTutorial.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObject.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TypedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/RotationTweener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/util/Rounding.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleTouchInput.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/data/ReleaseAddresses.h"
#include "game/level/BonusLevelRun.h"
#include "game/level/FlowManager.h"
#include "game/level/GameManagerScript.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/Tutorial.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/Catapult.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/SoundManager.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr std::int32_t kArcade = 1;
constexpr std::int32_t kRacing = 2;
constexpr std::int32_t kChallenge = 3;
constexpr std::int32_t kLastLevel = 30;
constexpr std::int32_t kLevelCoins = 1000;
constexpr std::int32_t kTimeCoins = 25;
// UpdateDriftPoints counts this many combos and then pays the same number of coins in one go.
constexpr std::int32_t kDriftPayout = 1000;
constexpr float kPressedScale = 1.1f;
constexpr float kFlipRise = 20.0f;
// A separate preference from the coin balance that UpdateCurrency changes and the coin labels
// show.
constexpr const char* kGetCoins = "GetCoins";

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

void setTimeScale(float s) {
    engine::Engine::current().time().setTimeScale(s);
}

// An empty label reference is skipped, so callers need no check of their own.
void setText(const UIController::Label& label, std::string text) {
    if (engine::Text* t = label.get()) {
        t->setText(std::move(text));
    }
}

// Counts only when the parents are active too; a panel under a hidden parent is not on screen.
bool shows(const UIController::Object& o) {
    return o && o->activeInHierarchy();
}

template <class T>
engine::Entity* objectOf(const engine::Ref<T>& r) {
    T* t = r.get();
    return t ? &t->entity() : nullptr;
}

GameManagerScript* level() {
    return GameManagerScript::Instance();
}

// False also when there is no level controller, so input handlers treat that like the time before
// GO.
bool gameStarted() {
    const GameManagerScript* gm = level();
    return gm && gm->gameStart;
}

// The remaining time as minutes:seconds, optionally with hundredths. The whole time is rounded first,
// so 119.6 s reads 02:00 rather than 01:60.
// The level clock as the player reads it, minutes and seconds, on the HUD and the pause panel alike.
std::string clockText(float seconds) {
    // Halves go to the even second: 118.5 gives 118 and reads 01:58, 119.5 gives 120 and reads
    // 02:00. A negative clock is held at 00:00.
    const int whole = std::max(0, engine::roundHalfEvenToInt(static_cast<double>(seconds)));
    return engine::padded(whole / 60, 2) + ":" + engine::padded(whole % 60, 2);
}

// The fraction is cut after multiplying, so a partial flip still earns its share.
std::int32_t flipCoins(float flips) {
    return static_cast<std::int32_t>(flips * static_cast<float>(UIController::kCoinsPerFlip));
}

// Level 1 is at index 0, so level 30 reads index 29. Level 0, a negative number or one past the
// list logs an error and yields null, which the caller must test for.
template <class Record>
Record* recordOf(std::vector<Record>& records, std::int32_t levelNumber) {
    if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > records.size()) {
        engine::Log::error("No level record for level " + std::to_string(levelNumber));
        return nullptr;
    }
    return &records[static_cast<std::size_t>(levelNumber - 1)];
}

} // namespace

// These fields outlive a scene. With both hint flags back at true, the slingshot and turning hints
// are ended by a first press again.
void UIController::resetClassState() {
    _instance.reset();
    ShowTutorial = true;
    showRotateTutorial = true;
}

namespace {
// The comma expression makes the registration part of setting up this constant, so no other code
// has to call it.
const bool kRegistered = (engine::ClassState::registerReset(&UIController::resetClassState), true);
}

void UIController::Awake() {
    registerInstance(this);
}

// Binds the HUD to the car in GameManagerScript::Vehicle and clears the flags of a run. The car is
// looked up only here, so Vehicle has to be set before this runs.
void UIController::Start() {
    // A bonus level keeps the title the level controller gave it.
    if (!BonusLevelRun::active) {
        setText(_LEVELnOtXT, "LEVEL " + std::to_string(GameManagerScript::_currLevelSelected));
    }
    _instance = this;
    _fl_CountDown = 4.0f;
    if (engine::Entity* label = objectOf(_txt_countDown)) {
        // The panel is the label's parent, so the label has to sit directly inside what GoImage
        // hides.
        _countDownPanel = label->parent();
    }
    engine::setActive(_countDownPanel, true);
    sendLevelStarted();
    if (engine::Entity* car = GameManagerScript::Vehicle.get()) {
        cr = car->getComponent<CarRotate>();
        _playerCar = car->getComponent<PlayerCar>();
    }
    GetCurrencyFromPref();
    _bl_tutorial = true;
    _Nothanks_isPressed = false;
    if (PlayerCar* car = _playerCar.get()) {
        car->_dist_Slider = _playerSlider;
    }
    // This stops time as a Challenge level begins; the countdown's scaled waits hold until
    // CloseChallengePopup starts it again.
    if (LevelSetting::ModeNo == kChallenge) {
        OpenChallengePopup();
    }
    if (LevelSetting::TryOnceForLevel) {
        std::vector<ButtonRef> locked{_go_lvl_complete_restartBtn, _go_lvl_complete_loadNExtLvlbtn};
        // A level on a single try can be neither restarted nor left for the next one, so these
        // buttons are locked. LoadNextLevel tests the same flag again.
        locked.insert(locked.end(), _restartBtns.begin(), _restartBtns.end());
        locked.insert(locked.end(), _nextBtns.begin(), _nextBtns.end());
        for (const ButtonRef& b : locked) {
            if (engine::Button* button = b.get()) {
                button->interactable = false;
            }
        }
    }
    if (!vehicleTouchInput) {
        vehicleTouchInput = engine::findObjectOfType<engine::VehicleTouchInput>();
    }
    if (engine::VehicleTouchInput* touch = vehicleTouchInput.get()) {
        // The touch input keeps the callback, so it holds a reference that can be tested; the HUD
        // may be gone when a combo comes in.
        engine::Ref<UIController> self(this);
        touch->onDriftCombo = [self] {
            if (UIController* hud = self.get()) {
                hud->UpdateDriftPoints();
            }
        };
    }
}

void UIController::Update() {
    if (gameStarted()) {
        GPTimerCalCulation();
    }
    // Escape, the back key, pauses a running level and resumes a paused one.
    const engine::Input* input = engine::Input::current();
    if (input && input->keyPressed(engine::Key::Escape)) {
        // Tested first because gameStart stays true during a pause; the other way round, Escape
        // would pause again instead of resuming.
        if (PausePanel && PausePanel->activeSelf()) {
            ResumeGame();
        } else if (gameStarted() && !(level() && level()->ended)) {
            PauseGame();
        }
    }
}

// Counts 3, 2, 1, GO. The waits run in scaled time, 1 + 2 + 2 + 2 = 7 seconds up to GO, so a pause
// or a popup that stops time also holds the count.
engine::Routine UIController::CountDownTimer() {
    engine::Log::info("CountDownTimer" + std::string(engine::boolText(gameStarted())));
    co_await engine::WaitForSeconds(1.0f);
    // A Racing checkpoint resume has already started the level.
    if (gameStarted()) {
        co_return;
    }
    setText(_txt_countDown, engine::fixedText(_fl_CountDown, 0));
    // Sprites are stored as 1, 2, 3, GO, so index 2 shows the 3. The sounds are played from index
    // 0 upwards instead.
    showCountSprite(2);
    playCountSound(0);
    co_await engine::WaitForSeconds(2.0f);
    showCountSprite(1);
    playCountSound(1);
    co_await engine::WaitForSeconds(2.0f);
    showCountSprite(0);
    playCountSound(2);
    co_await engine::WaitForSeconds(2.0f);
    GoImage();
    playCountSound(3);
}

void UIController::showCountSprite(std::size_t index) {
    if (index >= _Lst_img_Counting.size()) {
        engine::Log::error("UIController: the countdown needs the sprites 1, 2, 3 and GO");
        return;
    }
    if (engine::UiImage* img = _countImg.get()) {
        img->sprite = _Lst_img_Counting[index];
        // Has to follow the sprite change, as the size is taken from the sprite now set.
        img->setNativeSize();
        img->entity().setActive(true);
    }
}

void UIController::playCountSound(std::size_t index) {
    if (SoundManager* sm = _soundManager.get(); sm && index < sm->_321_goSound.size()) {
        if (engine::AudioSource* a = sm->_321_goSound[index].get()) {
            a->play();
        }
    }
}

// Releases the level: the flag is set, the car gets its driver and its physics limits, and in
// Racing the opponent is freed in the same call. Absent pieces are skipped one by one, so the rest
// still starts. The slider, the clock and the sounds follow 0.6 seconds later.
void UIController::GoImage() {
    engine::Log::info("GoImage");
    engine::setActive(objectOf(_txt_countDown), false);
    GameManagerScript* gm = level();
    if (gm) {
        // The HUD clock, Escape, the brake button and the countdown's early exit look at this
        // flag.
        gm->gameStart = true;
    }
    if (engine::Entity* car = GameManagerScript::Vehicle.get()) {
        if (PlayerCar* pc = car->getComponent<PlayerCar>()) {
            pc->setEnabled(true);
        }
        if (engine::VehicleController* vc = car->getComponent<engine::VehicleController>()) {
            engine::VehicleController::setActivePlayer(vc);
        }
        if (engine::RigidBody* rb = car->getComponent<engine::RigidBody>()) {
            // Frozen x position and yaw and roll: the car moves in its vertical plane and only pitches.
            rb->setConstraints(engine::RigidBodyConstraints(98));
        }
    }
    if (LevelSetting::ModeNo == kRacing && gm) {
        if (engine::Entity* enemy = gm->enemyCar.get()) {
            if (engine::RigidBody* rb = enemy->getComponent<engine::RigidBody>()) {
                // Physics takes over the opponent's body before its driver is switched on.
                rb->setIsKinematic(false);
            }
            if (AiController* ai = enemy->getComponent<AiController>()) {
                ai->setEnabled(true);
            }
        }
    }
    // GO is index 3; a shorter list skips the whole fade.
    if (engine::UiImage* img = _countImg.get(); img && _Lst_img_Counting.size() > 3) {
        showCountSprite(3);
        // Starts from full alpha, whatever an earlier fade left behind.
        img->setAlpha(1.0f);
        engine::tweens::fade(*img, 0.0f, 1.0f);
    }
    // The panel goes at 0.6 seconds, before the one-second fade of GO has run out.
    startRoutine(WaitForSecondsAndExecute(0.6f, [this] {
        engine::setActive(_countDownPanel, false);
        engine::setActive(objectOf(_playerSlider), true);
        if (engine::Entity* clock = objectOf(_GP_timer)) {
            engine::setActive(clock->parent(), true);
        }
        if (SoundManager* sm = _soundManager.get()) {
            sm->CarAndBg_Sounds(0.25f * M_StaticPrefStrings::Get_SFX_Volume(),
                                0.5f * M_StaticPrefStrings::Get_Music_Volume(), true);
        }
    }));
}

void UIController::Setcontrols(bool show) {
    engine::Log::info("SetControls");
    for (const Object* b : {&GasBtn, &Breakbtn, &LeftButton, &RightButton}) {
        engine::setActive(*b, show);
    }
    // The first-press tips come and go with the buttons they explain, until the first press.
    if (_bl_tutorial) {
        for (const Object& o : _tutorialimages) {
            engine::setActive(o, show);
        }
    }
}

// Only draws M_timer and never changes it, so how often this runs does not affect the clock.
void UIController::GPTimerCalCulation() {
    if (const GameManagerScript* gm = level()) {
        setText(_GP_timer, clockText(gm->M_timer));
    }
}

// Shows a flip message that rises to its resting place while it fades, both over two scaled
// seconds. Nothing is shown while _inRoundedPath is set.
void UIController::FlipCount(const std::string& text) {
    if (_inRoundedPath) {
        return;
    }
    engine::Text* label = _txt_FlipTxt.get();
    if (!label) {
        return;
    }
    label->setEnabled(true);
    label->setText(text);
    // Ends the last message's fade and rise, which would otherwise work against the new ones on
    // the same label.
    engine::TweenManager::current().kill(&label->entity());
    engine::UiRect& rt = label->uiRect();
    // Measured once, before the first rise has moved the label. With a resting height of 100, each
    // message starts at 80.
    if (!flipRestKnown_) {
        flipRestY_ = rt.anchoredPosition().y;
        flipRestKnown_ = true;
    }
    // Always rise from below the resting place, so a flip that cuts the last one short does not
    // start the label lower each time.
    rt.setAnchoredPosition({rt.anchoredPosition().x, flipRestY_ - kFlipRise});
    label->setAlpha(1.0f);
    engine::tweens::fade(*label, 0.0f, 2.0f);
    engine::tweens::anchorPosY(rt, flipRestY_, 2.0f);
}

// Pickups are paid into the balance at once; _LvlCoins only keeps count of them for the end
// screens and the high score.
void UIController::CoinsCollectedInLevel(std::int32_t n) {
    _LvlCoins += n;
    UpdateCurrency(n, 0);
}

void UIController::diamondsCollectedInLevel(std::int32_t n) {
    _Lvldaiamonds += n;
}

// Adds to the stored balances and reads them back, so the labels show what is stored. Either
// amount may be 0, as when only coins are picked up.
void UIController::UpdateCurrency(std::int32_t coins, std::int32_t diamonds) {
    prefs().addInt(M_StaticPrefStrings::No_of_Coins, coins, DefaultCoins);
    prefs().addInt(M_StaticPrefStrings::No_Of_Diamond, diamonds, DefaultDiamonds);
    GetCurrencyFromPref();
}

// The preferences hold the real balances. The fields and labels are copies, so a change made
// elsewhere shows only after this has run again.
void UIController::GetCurrencyFromPref() {
    _NoOfCoins = prefs().getInt(M_StaticPrefStrings::No_of_Coins, DefaultCoins);
    _NoOfDiamond = prefs().getInt(M_StaticPrefStrings::No_Of_Diamond, DefaultDiamonds);
    for (const Label& l : txt_CoinsNo) {
        setText(l, engine::groupedNumber(_NoOfCoins));
    }
    for (const Label& l : txt_DiamondsNo) {
        setText(l, engine::groupedNumber(_NoOfDiamond));
    }
}

void UIController::GiveCoins(std::int32_t n) {
    prefs().addInt(kGetCoins, n);
}

// One call counts one combo: the first 999 only add up, the thousandth pays 1000 coins and the
// count starts again at zero.
void UIController::UpdateDriftPoints() {
    ++score_temp;
    if (score_temp >= kDriftPayout) {
        GiveCoins(kDriftPayout);
        score_temp = 0;
    }
}

void UIController::FuelFailedLog() {}

// Zvalue is the needle's angle in degrees, and the bar runs from empty at 0 to full at -180, so
// -90 gives 0.5. OutBack lets the needle overshoot and settle, while the bar jumps straight to its
// value.
void UIController::SpeedMeter(float Zvalue, float rcarSpeed) {
    if (engine::Entity* needle = go_SpeedMeter.get()) {
        engine::tweens::rotate(needle->transform(), {0.0f, 0.0f, Zvalue}, 0.25f).ease(engine::Ease::OutBack);
    }
    if (engine::UiImage* fill = _img_fillBar.get()) {
        fill->fillAmount = Zvalue / -180.0f;
    }
    // Whole km/h: hundredths flicker too fast to read while driving.
    setText(_txt_Speed_MeterTxt, engine::fixedText(rcarSpeed, 0));
}

// A fill of 0.005 is drawn as empty, 0.01 as it is. Glow and spin belong to a full bar alone and
// stop as soon as the fill drops below 1.
void UIController::ChangeOfNos(float fill) {
    if (engine::UiImage* img = nosImage.get()) {
        img->fillAmount = fill < 0.01f ? 0.0f : fill;
    }
    const bool full = fill >= 1.0f;
    engine::setActive(go_speedMeterGlow, full);
    if (engine::RotationTweener* spin = _Nosanimation.get()) {
        spin->setEnabled(full);
    }
}

// This call carries no reward kind; askForVideo has left that with the dispatcher beforehand.
void UIController::RewardedVideoComplete() {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

// The rewarded-video protocol: the kind goes to the dispatcher first, then the HUD asks as listener.
bool UIController::askForVideo(RewardedVideoType kind) {
    if (RewardHandler* rewards = RewardHandler::instance.get()) {
        rewards->rewardedVideoType = kind;
    }
    // False also without an ads manager. WatchVideoForRefill uses the result to tell the player
    // that there is no video.
    AdsManager* ads = AdsManager::Instance.get();
    return ads && ads->CallRewardedAd(*this);
}

void UIController::showBanner(AdPlacement placement) {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->SHOW_BANNER(placement);
    }
}

void UIController::hideBanner() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->HIDE_BANNER();
    }
}

// Only over a screen: an interstitial never lands on the player while the car is driven.
void UIController::screenInterstitial(AdPlacement placement) {
    // Callers have to show their panel first, as LevelFailed and PauseGame do, or the ad is
    // dropped here.
    const bool onScreen = shows(LevelCompleteP) || shows(LevelFailedP) || shows(PausePanel);
    auto* ads = AdsManager::Instance.get();
    if (ads && onScreen) {
        ads->SHOW_INTERTITIAL(placement);
    }
}

// Takes both press and release, and unlike the brake it also reaches the car before GO. The first
// call of either kind takes down the button tips for this run.
void UIController::OnAccelerator(bool pressed) {
    if (PlayerCar* car = _playerCar.get()) {
        car->Accelerator(pressed, false);
    }
    endSlingshotHint();
    if (_bl_tutorial) {
        for (const Object& o : _tutorialimages) {
            engine::setActive(o, false);
        }
        _bl_tutorial = false;
    }
    pressScale(GasBtn, pressed);
    if (pressed && !gameStarted()) {
        // The car still waits on the slingshot: each press only revs the engine.
        if (SoundManager* sm = _soundManager.get()) {
            if (engine::AudioSource* vroom = sm->_as_VroomSound.get()) {
                if (vroom->isPlaying()) {
                    // Cuts off a rev that is still sounding, so quick presses do not pile up.
                    vroom->stop();
                }
                if (vroom->clip()) {
                    vroom->playOneShot(vroom->clip());
                }
            }
        }
    }
}

void UIController::OnBreak(bool pressed) {
    if (!gameStarted()) {
        return;
    }
    endSlingshotHint();
    pressScale(Breakbtn, pressed);
}

// Shared by both pedals. The flag is class-wide, so the hint ends once and stays ended through
// later scene loads until resetClassState.
void UIController::endSlingshotHint() {
    if (ShowTutorial) {
        Catapult::lerpTime(0.2f, 1.0f);
        fadeAcceleratorHint();
    }
    ShowTutorial = false;
}

// The hint is the picture on the gas button's parent. It fades in real time, so it also goes while
// the game is slowed or stopped, and the callback tests its reference because the scene may have
// changed meanwhile.
void UIController::fadeAcceleratorHint() {
    engine::Entity* gas = GasBtn.get();
    engine::Entity* holder = gas ? gas->parent() : nullptr;
    engine::UiImage* hint = holder ? holder->getComponent<engine::UiImage>() : nullptr;
    if (!hint) {
        return;
    }
    engine::Ref<engine::UiImage> ref(hint);
    engine::tweens::fade(*hint, 0.0f, 0.5f).unscaled().onComplete([ref] {
        if (engine::UiImage* img = ref.get()) {
            img->setEnabled(false);
        }
    });
}

// The tween has no length and runs in real time, so the size changes at once, even in a stopped
// world.
void UIController::pressScale(const Object& button, bool pressed) {
    if (engine::Entity* b = button.get()) {
        engine::tweens::scale(b->transform(), pressed ? kPressedScale : 1.0f, 0.0f).unscaled();
    }
}

void UIController::OnNos(bool pressed) {
    if (CarRotate* rotate = cr.get()) {
        // The car is reached through cr, so a car without a CarRotate gets no boost from here.
        if (PlayerCar* car = rotate->entity().getComponent<PlayerCar>()) {
            car->Nos(pressed);
        }
    }
    // The opponent boosts a moment after the player does.
    startRoutine(WaitForSecondsAndExecute(1.0f, [] {
        // Looked up after the second has passed, so an opponent that has gone by then is simply
        // skipped.
        const GameManagerScript* gm = level();
        if (engine::Entity* ai = gm ? gm->AiVehical.get() : nullptr) {
            if (AiController* driver = ai->getComponent<AiController>()) {
                driver->_nos = true;
            }
        }
    }));
}

// The angle is passed on with each call; the block below runs on the first turn only, guarded by a
// class-wide flag like the slingshot hint's.
void UIController::RotateAngelCar(float f) {
    if (CarRotate* rotate = cr.get()) {
        rotate->rotateangle = f;
    }
    if (showRotateTutorial) {
        Catapult::lerpTime(0.1f, 1.0f);
        fadeAcceleratorHint();
        engine::Entity* leftButton = LeftButton.get();
        engine::Entity* rightButton = RightButton.get();
        // The left button's count serves both sides, so the two buttons are expected to carry the
        // same number of marks.
        const std::size_t marks = leftButton ? leftButton->childCount() : 0;
        for (std::size_t i = 0; i < marks; ++i) {
            engine::setActive(leftButton->child(i), false);
            engine::setActive(rightButton ? rightButton->child(i) : nullptr, false);
        }
        prefs().setInt("Shown", 2);
    }
    showRotateTutorial = false;
}

// Fills in the level's targets and stops time. Without a record the popup still opens, with the
// texts it already has. CloseChallengePopup has to follow, since it starts time again.
void UIController::OpenChallengePopup() {
    const auto* r =
        recordOf(GameEconomy::shared().level_details_For_Challenge, GameManagerScript::_currLevelSelected);
    if (r) {
        // In the clock's own form, as the HUD counts it down.
        setText(_timereqTxt, clockText(static_cast<float>(r->required_time_to_complete)));
        setText(_FrontFlipsreqTxt, engine::floatText(static_cast<float>(r->required_front_flips)));
        setText(_backflipreqTxt, engine::floatText(static_cast<float>(r->required_back_flips)));
    }
    engine::setActive(challengePopup, true);
    setTimeScale(0.0f);
}

void UIController::CloseChallengePopup() {
    engine::setActive(challengePopup, false);
    setTimeScale(1.0f);
}

// One scaled second here and one at the head of CountDownTimer put the first digit two seconds
// after this call.
void UIController::CloseBonuseLevelScreen() {
    startRoutine(WaitForSecondsAndExecute(1.0f, [this] {
        engine::setActive(_bonuseLevelPanel, false);
        startRoutine(CountDownTimer());
    }));
}

// The order matters: setPaused shows the panel that screenInterstitial looks for. It also stops
// time, which is why pauseAds waits in real time.
void UIController::PauseGame() {
    engine::Log::info("pause Game");
    setPaused(true);
    if (const GameManagerScript* gm = level()) {
        setText(_timeTxt_pause, clockText(gm->M_timer));
    }
    hideBanner();
    startRoutine(pauseAds());
}

engine::Routine UIController::pauseAds() {
    screenInterstitial(AdPlacement::Pause);
    co_await engine::WaitForSecondsRealtime(0.5f);
    // A resume within the half second has put the gameplay banner back; the pause banner would cover it.
    if (shows(PausePanel)) {
        showBanner(AdPlacement::Pause);
    }
}

void UIController::ResumeGame() {
    hideBanner();
    engine::Log::info("Resume Game");
    if (SoundManager* sm = _soundManager.get()) {
        sm->PlayButtonTapSound();
    }
    setPaused(false);
    showBanner(AdPlacement::Gameplay);
}

// Pause and resume share one switch, so time, sound and the two panels change together. Resuming
// sets time scale and volume to 1, not to what they were before the pause.
void UIController::setPaused(bool paused) {
    const float running = paused ? 0.0f : 1.0f;
    setTimeScale(running);
    engine::AudioListener::setVolume(running);
    engine::setActive(InGameUI, !paused);
    engine::setActive(PausePanel, paused);
    if (engine::Entity* tick = TimerTick.get()) {
        if (engine::AudioSource* a = tick->getComponent<engine::AudioSource>()) {
            a->setVolume(running);
        }
    }
}

// Slides the settings box and fades the dimming behind it, in real time so that it works during a
// pause as well.
void UIController::M_SettingPanelOnAndOff(bool show) {
    engine::UiImage* dim = _m_SettingPanel.get();
    engine::Entity* box = _m_SettingPopup.get();
    engine::UiRect* boxRect = box ? box->getComponent<engine::UiRect>() : nullptr;
    if (boxRect) {
        // Stops a slide still under way, so opening and closing in quick turn do not pull the box
        // two ways.
        engine::TweenManager::current().kill(box);
    }
    if (dim) {
        engine::TweenManager::current().kill(&dim->entity());
    }
    if (show) {
        // Opening again before the last close has hidden the panel keeps it up.
        stopRoutine(settingHide_);
        engine::setActive(objectOf(_m_SettingPanel), true);
        // The open position comes from a marker object, so a box caught halfway still ends at the
        // same height.
        const engine::Entity* shown = _m_SettingPopup_Pos.get();
        const engine::UiRect* shownRect = shown ? shown->getComponent<engine::UiRect>() : nullptr;
        if (boxRect && shownRect) {
            engine::tweens::anchorPosY(*boxRect, shownRect->anchoredPosition().y, 0.2f).unscaled();
        }
        if (dim) {
            engine::tweens::fade(*dim, 0.4f, 0.2f).unscaled();
        }
        return;
    }
    if (boxRect) {
        const auto screenHeight = static_cast<float>(engine::Device::current().screenHeight());
        // Closing adds one screen height to wherever the box is: on a screen 1080 high, from 0 to
        // 1080.
        engine::tweens::anchorPosY(*boxRect, boxRect->anchoredPosition().y + screenHeight, 0.2f).unscaled();
    }
    if (dim) {
        engine::tweens::fade(*dim, 0.0f, 0.2f).unscaled();
    }
    // Half a second outlasts the 0.2 second tweens, so the panel is hidden after they are done.
    // The handle is kept so that opening can cancel this.
    settingHide_ = startRoutine(WaitForSecondsAndExecuteRealTime(
        0.5f, [this] { engine::setActive(objectOf(_m_SettingPanel), false); }));
}

void UIController::ShowPreviosSoundSetting() {
    showVibration(M_StaticPrefStrings::Get_VibrationOnOff() != 0);
    // Without notifying: the slider listeners would re-apply the effect volumes, and some of those
    // steps multiply.
    if (engine::Slider* s = Slider_sfx.get()) {
        s->setValueWithoutNotify(M_StaticPrefStrings::Get_SFX_Volume());
    }
    if (engine::Slider* s = Slider_music.get()) {
        s->setValueWithoutNotify(M_StaticPrefStrings::Get_Music_Volume());
    }
    if (SoundManager* sm = _soundManager.get()) {
        sm->AdjustMUSICVolumes();
        sm->AdjustSFXVolumes();
    }
}

// The value is stored first, because AdjustSFXVolumes is handed none. The music slider keeps the
// same order.
void UIController::OnSliderSFXVolume() {
    if (const engine::Slider* s = Slider_sfx.get()) {
        M_StaticPrefStrings::Set_SFX_Volume(s->value());
    }
    if (SoundManager* sm = _soundManager.get()) {
        sm->AdjustSFXVolumes();
    }
}

void UIController::OnSliderMusicVolume() {
    if (const engine::Slider* s = Slider_music.get()) {
        M_StaticPrefStrings::Set_Music_Volume(s->value());
    }
    if (SoundManager* sm = _soundManager.get()) {
        sm->AdjustMUSICVolumes();
    }
}

void UIController::ToggleMusic() {
    OnSliderMusicVolume();
}

// Any stored value other than 0 counts as on, so 0 turns into 1 and the rest into 0.
void UIController::ToggleVibrateOnOff() {
    const bool on = M_StaticPrefStrings::Get_VibrationOnOff() == 0;
    M_StaticPrefStrings::Set_VibrationOnOff(on ? 1 : 0);
    showVibration(on);
}

// On and off parts are set as opposites in one place, so they cannot both show after a toggle.
void UIController::showVibration(bool on) {
    if (engine::UiImage* img = img_vibrationOn.get()) {
        img->setEnabled(on);
    }
    engine::setActive(_vibrationOnTxt, on);
    if (engine::UiImage* img = img_vibrationOff.get()) {
        img->setEnabled(!on);
    }
    engine::setActive(_vibrationOffTxt, !on);
}

void UIController::WatchVideoForRefill() {
    if (!askForVideo(RewardedVideoType::RefillFuel)) {
        engine::setActive(VideoNotAvalible, true);
    }
}

void UIController::DenyWatchVideoForRefill() {
    engine::setActive(VideoNotAvalible, false);
    engine::setActive(_panelForRefillFuel, false);
    engine::setActive(go_RestartPanel, true);
}

// Also starts time again, which DenyWatchVideoForRefill leaves as it is.
void UIController::closeVideoNotAvaliblePopup() {
    engine::setActive(VideoNotAvalible, false);
    setTimeScale(1.0f);
}

void UIController::playClick() {
    if (engine::AudioSource* a = clickSound.get()) {
        a->play();
    }
}

void UIController::Restart() {
    playClick();
    setTimeScale(1.0f);
    // The tutorial has its own way out: its flags are set before the load, and the checkpoint and
    // the banner are left alone.
    if (FlowManager::isTutorialLevel) {
        engine::Log::info("Restart True");
        Tutorial::tutorial_Cutscene(1);
        FlowManager::TutorialFailed = true;
        SceneManage::loadGameplay();
        return;
    }
    // The load happens at the end of the frame, so the cleared checkpoint holds for the new run.
    SceneManage::loadGameplay();
    GameManagerScript::checkpointpostion = engine::Vector3::zero();
    GameManagerScript::checkpointactive = false;
    GameManagerScript::checkpointname.clear();
    hideBanner();
}

// Time is started again before the load, so leaving from the pause panel does not carry a stopped
// world along.
void UIController::BackToMM() {
    engine::Log::info("BackToMM");
    BonusLevelRun::active = false;
    M_MenuController::comingFromMainMenu = true;
    engine::setActive(loading, true);
    playClick();
    setTimeScale(1.0f);
    // Of two load requests in one frame the later wins: the menu loader's own.
    engine::Engine::current().scenes().loadScene(SceneManage::kMenuScene);
    SceneManage::loadMainMenu();
}

// Counts the level up and starts the loading screen. The checkpoint is cleared ahead of the early
// returns, so it is gone whichever way this ends.
void UIController::LoadNextLevel() {
    // After a bonus level "Next" goes on to the Arcade level after the one that offered it.
    BonusLevelRun::active = false;
    GameManagerScript::checkpointactive = false;
    // A revive in the next level must never land on this level's checkpoint.
    GameManagerScript::checkpointpostion = engine::Vector3::zero();
    GameManagerScript::checkpointname.clear();
    engine::Log::info("LoadNextLevel");
    hideBanner();
    // A single try ends here, with the level number unchanged.
    if (LevelSetting::TryOnceForLevel) {
        return;
    }
    // A second press while the next level loads would count the level up twice.
    if (_isloading) {
        return;
    }
    M_MenuController::comingFromMainMenu = false;
    // Level 29 goes on to 30; from 30 the way leads back to the menu.
    if (GameManagerScript::_currLevelSelected >= kLastLevel) {
        BackToMM();
        return;
    }
    GameManagerScript::_currLevelSelected += 1;
    // Kept equal to the level number, because TracksHandler picks templates and anchors by
    // SelectedLevel.
    InstantiateLevel::SelectedLevel = GameManagerScript::_currLevelSelected;
    startRoutine(loadnextLvl());
}

engine::Routine UIController::loadnextLvl() {
    for (const Object* o :
         {&LevelCompleteP, &_go_main_Camera, &LevelFailedP, &InGameUI, &PausePanel, &go_RestartPanel}) {
        engine::setActive(*o, false);
    }
    if (_isloading) {
        co_return;
    }
    // From here on LoadNextLevel turns further presses away.
    _isloading = true;
    engine::setActive(LoadingPanel2, true);
    if (engine::UiImage* fill = _img_loading_Filled.get()) {
        fill->fillAmount = 0.0f;
        engine::tweens::fillAmount(*fill, 1.0f, 1.0f);
    }
    // As long as the bar takes to fill. The wait is scaled, so time has to be running for the load
    // to come.
    co_await engine::WaitForSeconds(1.0f);
    SceneManage::RestartGameplay();
}

void UIController::HintOk() {
    playClick();
    StartLevel();
}

// The scene name goes into the event name as well as a field: a scene called Track sends
// LevelStartedTrack. Without an active scene the name part is empty.
void UIController::sendLevelStarted() {
    const engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    const std::string name = scene ? scene->name() : std::string();
    engine::Analytics::send("LevelStarted" + name,
                            {{"scene", name},
                             {"mode", std::to_string(LevelSetting::ModeNo)},
                             {"level", std::to_string(GameManagerScript::_currLevelSelected)}});
}

void UIController::StartLevel() {
    playClick();
    setTimeScale(1.0f);
    engine::setActive(InGameUI, true);
}

void UIController::BriefEndOk() {
    setTimeScale(1.0f);
}

// Settles a won level: works out the coins, fills the screen, stores high score and balance, tells
// the controller, then swaps the HUD for the panel. The panel has to be up before the delayed
// interstitial, which is only shown over a screen.
void UIController::LevelComlete() {
    GameManagerScript::checkpointactive = false;
    if (SoundManager* sm = _soundManager.get()) {
        sm->CarAndBg_Sounds(0.0f, 0.0f, false);
    }
    GameManagerScript* gm = level();
    setText(txt_lvlComplete_LvlNo,
            std::to_string(gm ? gm->_currLevel : GameManagerScript::_currLevelSelected));
    setText(_txt_levelComplete_lvlCoins, std::to_string(kLevelCoins));
    setText(txt_lvlComplete_FrontFlip, engine::floatText(_frontFlip));
    setText(txt_lvlComplete_BackFlip, engine::floatText(_backFlip));
    // The rows and the total use one per-flip amount, so the screen adds up to what is credited.
    const std::int32_t frontCoins = flipCoins(_frontFlip);
    const std::int32_t backCoins = flipCoins(_backFlip);
    setText(txt_lvlComplete_FrontFlip_coins, std::to_string(frontCoins));
    setText(txt_lvlComplete_BackFlip_coins, std::to_string(backCoins));
    // Copies the HUD label, so the screen shows the clock as it was last drawn.
    setText(txt_lvlComplete_time, _GP_timer ? _GP_timer->text() : std::string());
    setText(txt_lvlComplete_time_coins, std::to_string(kTimeCoins));
    // 1000 for the level and 25 for the time, so a win without flips gives 1025. Coins picked up
    // on the way are left out, as they have been paid already.
    TotalCoins = kLevelCoins + frontCoins + backCoins + kTimeCoins;
    setText(txt_lvlComplete_TotalCoins, std::to_string(TotalCoins));
    setText(txt_lvlComplete_TotalCoins2xtxt, std::to_string(TotalCoins));
    _Lvldaiamonds = 1;
    setText(_collectedCoinsTxt, std::to_string(_LvlCoins));
    setText(_collectedDiamondTxt, std::to_string(_Lvldaiamonds));
    GameEconomy& economy = GameEconomy::shared();
    // The high score takes the picked-up coins, not the total. A Challenge win stores none here.
    if (LevelSetting::ModeNo == kArcade) {
        if (auto* r = recordOf(economy.level_details, GameManagerScript::_currLevelSelected)) {
            r->Highscore(_LvlCoins);
        }
    } else if (LevelSetting::ModeNo == kRacing) {
        if (auto* r = recordOf(economy.level_details_For_Racing, GameManagerScript::_currLevelSelected)) {
            r->Highscore(_LvlCoins);
        }
    }
    // The diamond the screen says was collected is paid, as the coins are.
    UpdateCurrency(TotalCoins, _Lvldaiamonds);
    engine::setActive(_confettiGo, true);
    if (gm) {
        gm->M_LevelComplete();
    }
    for (const Object& b : _lvlCompleteBtns) {
        engine::setActive(b, true);
    }
    if (LeaderboardScript* board = leaderboardScript.get()) {
        board->LevelComplete = true;
    }
    engine::setActive(LevelCompleteP, true);
    engine::setActive(InGameUI, false);
    // Real time: they come even while a popup holds the world still.
    startRoutine(WaitForSecondsAndExecuteRealTime(1.2f, [this] {
        hideBanner();
        showBanner(AdPlacement::LevelSuccess);
    }));
    giveChest();
    // Due after the banner at 1.2 seconds. The player may have left the panel by then, so
    // screenInterstitial tests again.
    startRoutine(
        WaitForSecondsAndExecuteRealTime(2.0f, [this] { screenInterstitial(AdPlacement::LevelSuccess); }));
    FlowManager::Level1(1);
}

// The level's chest, and its award popup when one was given in this run.
void UIController::giveChest() {
    TreasureManager* chests = TreasureManager::instance.get();
    if (!chests || TreasureManager::treasureAssigned) {
        return;
    }
    // The slots are compared before and after assignTreasure: a difference means that a chest was
    // placed.
    const auto before = chests->slotKinds();
    chests->assignTreasure();
    if (chests->slotKinds() != before) {
        chests->ShowTreasureRewardedPanel();
        // The first chest: the hand points at the way to it.
        ForceOpenTreasure* hint =
            LevelCompleteP ? LevelCompleteP->getComponent<ForceOpenTreasure>() : nullptr;
        if (hint && !TreasureTutorial::isTutorial()) {
            hint->PlayHandSequence();
        }
    } else if (chests->AllSlotsFilled()) {
        // No room for the chest: the player is told so rather than shown a chest that went nowhere.
        chests->ShowAllSlotsOccupiedPanel();
    }
}

// Credits the same total a second time, so a win worth 1025 pays 2050 over both calls, as the
// doubled texts say. TotalCoins stays undoubled and has to be set by LevelComlete first.
void UIController::CongoScreent_Rewareded_video_success() {
    // The doubled screen shows twice the diamonds, so the second one is paid too.
    UpdateCurrency(TotalCoins, _Lvldaiamonds);
    engine::setActive(_go_claim_2x_btn, false);
    engine::TypedTextOptions typing;
    typing.richText = true;
    if (engine::Text* t = _collectedCoinsTxt.get()) {
        engine::tweens::typeText(*t, std::to_string(_LvlCoins * 2), 1.0f, typing);
    }
    if (engine::Text* t = _collectedDiamondTxt.get()) {
        engine::tweens::typeText(*t, std::to_string(_Lvldaiamonds * 2), 1.0f, typing);
    }
    setText(txt_lvlComplete_TotalCoins, std::to_string(TotalCoins * 2));
    setText(txt_lvlComplete_TotalCoins2xtxt, std::to_string(TotalCoins * 2));
    startRoutine(
        WaitForSecondsAndExecute(1.0f, [this] { engine::setActive(_levelComplete2XallCoins, false); }));
}

void UIController::LevelFailed() {
    engine::Log::info("LevelFailed");
    engine::setActive(InGameUI, false);
    engine::setActive(LevelFailedP, true);
    engine::setActive(_panelForRefillFuel, false);
    if (engine::Button* revive = revivebtn.get()) {
        // Outside Arcade the button is locked. An Arcade run without a checkpoint leaves it as it
        // was.
        if (LevelSetting::ModeNo != kArcade) {
            revive->interactable = false;
        } else if (GameManagerScript::_lastLevelCheckPointActive) {
            revive->interactable = true;
        }
    }
    hideBanner();
    screenInterstitial(AdPlacement::LevelFailure);
    showBanner(AdPlacement::LevelFailure);
    // One name reads and writes: the inner call gets the count, the outer one stores it plus one.
    M_StaticPrefStrings::_deadCountInThisLevel(M_StaticPrefStrings::_deadCountInThisLevel() + 1);
}

void UIController::OnReviveBtn() {
    engine::Log::info("OnReviveBtn");
    // RevivePlayer clears First, so after a revive the button asks for no further video.
    if (First) {
        askForVideo(RewardedVideoType::Revive);
        hideBanner();
    }
    engine::Log::info("OnReviveBtn" + std::string(engine::boolText(First)));
}

void UIController::reviveWithOutAd() {
    engine::Log::info("reviveWithOutAd");
    RevivePlayer();
}

// Returns to the checkpoint when there is one and starts the level over when not. The zero
// position stands for no checkpoint, which is why Restart and LoadNextLevel reset it to zero.
void UIController::RevivePlayer() {
    First = false;
    engine::Log::info("RevivePlayer");
    setTimeScale(1.0f);
    hideBanner();
    const engine::Vector3 at = GameManagerScript::checkpointpostion;
    if (at != engine::Vector3::zero()) {
        engine::Log::info("CheckPoint Position:" + engine::vectorText(at.x, at.y, at.z));
        // Has to be set before the load, and RestartGameplay would clear it again; this path
        // therefore goes through loadGameplay.
        GameManagerScript::checkpointactive = true;
        RestartFromRevive();
    } else {
        SceneManage::RestartGameplay();
    }
}

void UIController::RestartFromRevive() {
    engine::Log::info("RestartFromRevive");
    playClick();
    setTimeScale(1.0f);
    SceneManage::loadGameplay();
    hideBanner();
}

// Works once per run, as Start clears the flag, and puts the undoubled counts on the labels.
void UIController::NoThanksBtn() {
    if (_Nothanks_isPressed) {
        return;
    }
    _Nothanks_isPressed = true;
    engine::setActive(_reloadAndmenubtn, true);
    setText(_collectedCoinsTxt, std::to_string(_LvlCoins));
    setText(_collectedDiamondTxt, std::to_string(_Lvldaiamonds));
}

// Differs from ClaimDoubleRewardVideo only in the kind left with the dispatcher.
void UIController::Give2xCoins() {
    askForVideo(RewardedVideoType::LevelComplete2x);
}

void UIController::ClaimDoubleRewardVideo() {
    askForVideo(RewardedVideoType::levelCoinsDiamonds2x);
}

void UIController::ShowTreasurePanel() {
    TreasureManager* chests = TreasureManager::instance.get();
    if (!chests) {
        return;
    }
    chests->showTreasurePanel();
    if (!TreasureTutorial::isTutorial() && GameManagerScript::_currLevelSelected == 1) {
        if (TreasureTutorial* t = chests->tutorial.get()) {
            t->showOnePart();
        }
    }
}

// Pays nothing itself: the coins shown were credited as they were picked up.
void UIController::BonuseLevelComplete() {
    engine::setActive(BonuseLevelComplete_Panel, true);
    engine::setActive(InGameUI, false);
    setText(LevelCoins, std::to_string(_LvlCoins));
}

void UIController::RateUspopup(bool show) {
    engine::setActive(go_rateUs, show);
}

void UIController::RateNow() {
    engine::Application::openUrl(ReleaseAddresses::kStorePage);
    // Stored on the tap, whether or not a rating follows.
    prefs().setInt(rateUs_pref, 1);
}

// The action is taken by value, because the routine outlives the caller's temporary and a
// reference would dangle after the wait. Scaled time means that a stopped world holds the action
// back.
engine::Routine UIController::WaitForSecondsAndExecute(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

// The same in real time, for end screens and settings that have to go on while the time scale is
// 0.
engine::Routine UIController::WaitForSecondsAndExecuteRealTime(float seconds, std::function<void()> action) {
    co_await engine::WaitForSecondsRealtime(seconds);
    action();
}

} // namespace game
