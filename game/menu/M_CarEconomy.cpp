/*
 * Runs the car selection screen: it reads vehicle records from the economy and turns them into
 * badges, bars, prices, buttons and the model on show. Start picks the equipped car; from then on
 * a tap goes through OnCarBtnclick, which updates the buttons at once and swaps the model after a
 * short delay. Three indexes are kept apart: CurrentSelectedCar is the selection, OnHoverCar the
 * car last tapped, and ReadyForEquip_CarNo the one OnEquipBtn acts on. The static try-once fields
 * outlive the screen, so resetClassState clears them. Index lookups go through vehicle(), which
 * gives null for a bad index.
 */
#include "game/menu/M_CarEconomy.h"

#include "engine/core/ClassState.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/util/Rounding.h"
#include "game/ads/AdsManager.h"
#include "game/data/GameEconomy.h"
#include "game/level/FlowManager.h"
#include "game/level/UIController.h"
#include "game/menu/DollyviewHandler.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/RewardHandler.h"
#include "game/ui/CarUnlockAnimation.h"
#include "game/vehicle/SoundManager.h"

#include <string>

namespace game {

namespace {

constexpr const char* kHideCarTutorial = "HideCarTutorial";
constexpr std::size_t kLockBadge = 1;
constexpr std::size_t kEquippedBadge = 2;
// How far the holder slides aside when the menu leaves the garage, and how long the moves take.
constexpr float kAsideOffset = 10.0f;
constexpr float kAsideTime = 1.0f;
constexpr float kReturnTime = 0.5f;
constexpr float kBarTime = 1.0f;
constexpr float kSnapDelay = 1.0f;
// Bar values are shown to four decimals at most.
constexpr double kBarTextScale = 10000.0;

void setBadge(const engine::Ref<engine::Entity>& button, std::size_t badge, bool on) {
    if (!button) {
        return;
    }
    if (engine::Entity* child = button->child(badge)) {
        child->setActive(on);
    }
}

// Ten times the attribute, as short as it reads back: 0.53 gives "5.3" rather than the float product's
// "5.2999997".
std::string barText(float value) {
    // Rounding is done in double on the scaled value: 0.123456 becomes 12345.6, then 12346, and
    // reads "1.2346".
    const double tenths = engine::roundHalfEven(static_cast<double>(value) * 10.0 * kBarTextScale);
    return engine::floatText(static_cast<float>(tenths / kBarTextScale));
}

void setUnlockAlpha(engine::Entity& sprite, float alpha) {
    if (auto* renderer = sprite.getComponent<engine::SpriteRenderer>()) {
        renderer->color.a = alpha;
    }
}

} // namespace

void M_CarEconomy::OnEnable() {
    _instance = this;
    // While the holder is slid aside its position is not where it rests; recording it then would walk
    // the display further off each time the screen comes back.
    if (_MainCar && !holderAside_) {
        _mainCarPOs = _MainCar->transform().position();
    }
}

// Lock badges go first because EquipCarDisplay takes the lock off the equipped car; it also sets
// CurrentSelectedCar, which the lines after it copy. A running try-once ends here. An owned car
// opens with the equip button, even if already equipped, and a locked one with the buy button.
void M_CarEconomy::Start() {
    UnlockCarImg();
    EquipCarDisplay(true);
    engine::setActive(go_btn_next, false);
    engine::setActive(unlockSprite, false);
    TryOnce_VehicalSelection = false;
    OnHoverCar = CurrentSelectedCar;
    ReadyForEquip_CarNo = CurrentSelectedCar;
    showPrices(CurrentSelectedCar);
    if (const Vehicles* v = vehicle(CurrentSelectedCar)) {
        setButtons(false, v->unlocked, !v->unlocked);
    }
}

void M_CarEconomy::MoveCarInView() {
    engine::Log::info("MoveCarInView");
    // A swap still waiting from a tap would switch a car back on after the hiding below.
    stopRoutine(carSwap_);
    hideAllCars();
    if (!_MainCar) {
        return;
    }
    engine::TweenManager::current().kill(_MainCar.get());
    // The target is counted from the recorded resting place, not the current one, so a repeated
    // call does not push the holder further: a rest x of 2 gives 12 each time.
    engine::tweens::moveX(_MainCar->transform(), _mainCarPOs.x + kAsideOffset, kAsideTime);
    holderAside_ = true;
}

void M_CarEconomy::VehicalSelectionScreenEnable() {
    engine::Log::info("VehicalSelectionScreenEnable");
    if (!_MainCar) {
        return;
    }
    _MainCar->setActive(true);
    showOnlyCar(CurrentSelectedCar);
    if (holderAside_) {
        engine::TweenManager::current().kill(_MainCar.get());
        engine::tweens::moveX(_MainCar->transform(), _mainCarPOs.x, kReturnTime).ease(engine::Ease::OutCubic);
        holderAside_ = false;
    }
}

void M_CarEconomy::MainCarsOn() {
    engine::setActive(_MainCar, true);
    if (unlockSprite && unlockSprite->activeSelf()) {
        setUnlockAlpha(*unlockSprite, 1.0f);
    }
}

void M_CarEconomy::MainCarsOff() {
    engine::setActive(_MainCar, false);
    if (unlockSprite) {
        unlockSprite->setActive(true);
        setUnlockAlpha(*unlockSprite, 0.0f);
    }
}

// Previews a car, and selects it as well if it is owned. With car 0 selected, a tap on locked car
// 3 sets OnHoverCar and ReadyForEquip_CarNo to 3 but leaves CurrentSelectedCar at 0; a tap on
// owned car 2 sets all three to 2.
void M_CarEconomy::OnCarBtnclick(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    if (!v) {
        engine::Log::info("OnCarBtnclick : no vehicle " + std::to_string(carNo));
        return;
    }
    engine::Log::info("OnCarBtnclick : " + std::to_string(carNo));
    if (engine::Preferences::current().getInt(kHideCarTutorial) == 0) {
        if (auto* menu = M_MenuController::_instance.get()) {
            menu->hideBuyCarTutorial();
        }
    }
    buttonTap();
    _LastSelectedCar = CurrentSelectedCar;
    Car_Features(carNo);
    setHover(carNo);
    ReadyForEquip_CarNo = carNo;
    CarEquip(carNo);
    OnHoverCar = carNo;
    showPrices(carNo);
    scheduleSwap(carNo);

    if (carNo != CurrentSelectedCar) {
        // A locked car is shown but never becomes the selected one.
        CurrentSelectedCar = v->unlocked ? carNo : _LastSelectedCar;
        // CarEquip has offered the buy button for a locked car; a tried car gets the equip button
        // instead.
        if (isTriedCar(carNo)) {
            setButtons(false, true, false);
        }
        return;
    }
    // Reached by tapping the car already selected. An owned one then gets the equip button in
    // place of the next button CarEquip may have set.
    engine::setActive(go_btn_next, false);
    engine::setActive(go_btn_equip, FlowManager::isTutorialLevel);
    if (v->unlocked) {
        engine::setActive(go_btn_Buy, false);
        engine::setActive(go_btn_equip, true);
    }
}

void M_CarEconomy::OnEquipBtn() {
    const std::int32_t carNo = ReadyForEquip_CarNo;
    Vehicles* v = vehicle(carNo);
    if (!v) {
        engine::Log::info("OnEquipBtn : no vehicle " + std::to_string(carNo));
        return;
    }
    engine::Log::info("OnEquipBtn : " + std::to_string(carNo));
    engine::Log::info("OnEquipBtn : " + std::string(engine::boolText(v->unlocked)));
    if (v->unlocked) {
        // Clearing the flag on each record first leaves one equipped vehicle. EquipCarDisplay
        // keeps the last match and SlideToCarSelectionScreen the first, so they agree only while
        // there is no second one.
        for (Vehicles& other : _gameEconomy->vehicles) {
            other.Equipped(false);
        }
        v->Equipped(true);
        CurrentSelectedCar = carNo;
        for (const auto& button : CarBtns) {
            setBadge(button, kEquippedBadge, false);
        }
        if (static_cast<std::size_t>(carNo) < CarBtns.size()) {
            setBadge(CarBtns[static_cast<std::size_t>(carNo)], kEquippedBadge, true);
        }
        setButtons(true, false, false);
        engine::Log::info("OnEquipBtn: true" + std::to_string(carNo));
    }
    engine::Log::info("OnEquipBtn: " + std::to_string(carNo));
    // The tried car is only driven, never owned: equipping it switches the buttons and nothing else.
    if (isTriedCar(OnHoverCar)) {
        setButtons(true, false, false);
    }
    buttonTap();
}

// The number and reward type are set before the video is requested, so that they are in place when
// its completion is reported. The number is the index plus one: car 4 is stored as 5, and 0 stands
// for no car.
void M_CarEconomy::TryOnceCar() {
    const std::int32_t previous = tryOnceCarUnlock;
    tryOnceCarUnlock = OnHoverCar + 1;
    if (auto* rewards = RewardHandler::instance.get()) {
        rewards->rewardedVideoType = RewardedVideoType::tryOnceVehical;
    }
    bool started = false;
    if (auto* ads = AdsManager::Instance.get()) {
        started = ads->CallRewardedAd(*this);
    }
    // Without a video the car of an earlier try-once stays the one driven.
    if (!started) {
        tryOnceCarUnlock = previous;
    }
}

void M_CarEconomy::TryonceVehicalSuccess() {
    // Turns the number back into an index; the reset value 0 gives -1, which has no record, so the
    // try is refused.
    if (!vehicle(tryOnceCarUnlock - 1)) {
        engine::Log::info("TryonceVehicalSuccess : no vehicle " + std::to_string(tryOnceCarUnlock));
        return;
    }
    if (auto* menu = M_MenuController::_instance.get()) {
        menu->MoveToLevelScreen(_vehicalPanel.get());
    }
    TryOnce_VehicalSelection = true;
}

void M_CarEconomy::RewardedVideoComplete() {
    if (auto* rewards = RewardHandler::instance.get()) {
        rewards->RewardedAdCompletedCallback();
    }
}

// An unknown index costs 0, the same as a free car, so a caller that must tell them apart has to
// check the index itself.
float M_CarEconomy::CoinsToBuyCar(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    return v ? static_cast<float>(v->Coins_To_Buy) : 0.0f;
}

float M_CarEconomy::DiamonToBuyCar(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    return v ? static_cast<float>(v->Gems_To_Buy) : 0.0f;
}

bool M_CarEconomy::IsCarUnlock(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    return v && v->unlocked;
}

bool M_CarEconomy::IsCarEquiped(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    return v && v->equipped;
}

// The record is marked as owned first, because CarEquip and UnlockCarImg read that flag to choose
// the buttons and lock badges. The car is neither equipped nor made CurrentSelectedCar here.
// Without a dolly view or holder the purchase still counts and only the celebration is left out.
void M_CarEconomy::UnlockedCar(std::int32_t carNo) {
    Vehicles* v = vehicle(carNo);
    if (!v) {
        engine::Log::info("UnlockedCar : no vehicle " + std::to_string(carNo));
        return;
    }
    v->Unlocked(true);
    CarEquip(carNo);
    UnlockCarImg();
    // The celebration looks at the bought car, so it must be the one on the turntable.
    stopRoutine(carSwap_);
    showOnlyCar(carNo);
    if (auto* dolly = _dollyView.get(); dolly && _MainCar) {
        if (engine::Entity* car = _MainCar->child(static_cast<std::size_t>(carNo))) {
            if (auto* banner = dolly->CarUnlockAnimation.get()) {
                banner->textChanger(true, v->name);
            }
            dolly->setCMTarget(*car);
        }
    }
}

// Equips nothing; it picks one of three buttons from the record: next if owned and equipped, equip
// if owned only, buy if locked. A locked record shows buy even when its equipped flag is set.
void M_CarEconomy::CarEquip(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    if (!v) {
        return;
    }
    setButtons(v->unlocked && v->equipped, v->unlocked && !v->equipped, !v->unlocked);
    engine::setActive(unlockSprite, !v->unlocked);
}

// Unlike a tap, this makes even a locked car the selected one, and it leaves the prices, the hover
// art and the model alone.
void M_CarEconomy::SelectedCar(std::int32_t carNo, bool onClick) {
    if (!vehicle(carNo)) {
        return;
    }
    Car_Features(carNo);
    CurrentSelectedCar = carNo;
    if (onClick) {
        CarEquip(carNo);
    }
}

void M_CarEconomy::Car_Features(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    if (!v) {
        return;
    }
    for (int k = 0; k < kBars; ++k) {
        // A record with fewer attributes shows empty bars rather than reading past its list.
        const auto index = static_cast<std::size_t>(k);
        ChangeMachincs(k, index < v->attributes.size() ? v->attributes[index].value : 0.0f);
    }
}

void M_CarEconomy::UnlockCarImg() {
    for (std::size_t i = 0; i < CarBtns.size(); ++i) {
        const Vehicles* v = vehicle(static_cast<std::int32_t>(i));
        setBadge(CarBtns[i], kLockBadge, !(v && v->unlocked));
    }
}

// Looks only at cars that have a button, so an equipped vehicle beyond the last button is not
// found. Run it after UnlockCarImg, which would otherwise put the lock back on an equipped car
// whose record is not unlocked.
void M_CarEconomy::EquipCarDisplay(bool selectIt) {
    std::int32_t equipped = -1;
    for (std::size_t i = 0; i < CarBtns.size(); ++i) {
        setBadge(CarBtns[i], kEquippedBadge, false);
        const auto carNo = static_cast<std::int32_t>(i);
        const Vehicles* v = vehicle(carNo);
        if (v && v->equipped) {
            setBadge(CarBtns[i], kEquippedBadge, true);
            setBadge(CarBtns[i], kLockBadge, false);
            equipped = carNo;
        }
    }
    if (!selectIt) {
        return;
    }
    // With no equipped record the screen opens on the first car.
    CurrentSelectedCar = equipped >= 0 ? equipped : 0;
    engine::Log::info("cALLING FEATURES" + std::to_string(CurrentSelectedCar));
    Car_Features(CurrentSelectedCar);
    setHover(CurrentSelectedCar);
}

void M_CarEconomy::SetImages() {
    UnlockCarImg();
    EquipCarDisplay(false);
}

// The equipped index is found now and captured by value, so equipping another car within the
// second does not change which button is centred. With none equipped the first button is used.
void M_CarEconomy::SlideToCarSelectionScreen() {
    std::int32_t equipped = 0;
    for (std::int32_t i = 0; i < vehicleCount(); ++i) {
        if (vehicle(i)->equipped) {
            equipped = i;
            break;
        }
    }
    // A handle of its own, so a pending car swap can still be stopped by the next tap.
    stopRoutine(slide_);
    slide_ = startRoutine(UIController::WaitForSecondsAndExecute(kSnapDelay, [this, equipped] {
        auto* slider = _contentSlider.get();
        if (!slider || !slider->content || static_cast<std::size_t>(equipped) >= CarBtns.size()) {
            return;
        }
        const auto& button = CarBtns[static_cast<std::size_t>(equipped)];
        auto* item = button ? button->getComponent<engine::UiRect>() : nullptr;
        if (!item) {
            return;
        }
        // Left-over scrolling would work against the tween.
        slider->stopMovement();
        engine::tweens::anchorPos(*slider->content, slider->contentPositionCentering(*item), _snapSpeed)
            .ease(engine::Ease::OutCubic);
    }));
}

void M_CarEconomy::resetClassState() {
    _instance = nullptr;
    CurrentSelectedCar = 0;
    TryOnce_VehicalSelection = false;
    tryOnceCarUnlock = 0;
}

// Returns a pointer to the economy's own record, so writes through it change the live data. Null
// covers a missing economy, a negative index and one past the end.
Vehicles* M_CarEconomy::vehicle(std::int32_t carNo) const {
    if (!_gameEconomy || carNo < 0 || carNo >= vehicleCount()) {
        return nullptr;
    }
    return &_gameEconomy->vehicles[static_cast<std::size_t>(carNo)];
}

std::int32_t M_CarEconomy::vehicleCount() const {
    return _gameEconomy ? static_cast<std::int32_t>(_gameEconomy->vehicles.size()) : 0;
}

void M_CarEconomy::setButtons(bool next, bool equip, bool buy) {
    engine::setActive(go_btn_next, next);
    engine::setActive(go_btn_equip, equip);
    engine::setActive(go_btn_Buy, buy);
}

void M_CarEconomy::setHover(std::int32_t carNo) {
    for (std::size_t i = 0; i < CarBtns.size(); ++i) {
        if (!CarBtns[i]) {
            continue;
        }
        if (auto* image = CarBtns[i]->getComponent<engine::UiImage>()) {
            image->sprite = static_cast<std::int32_t>(i) == carNo ? HoverImg : Non_HoverImg;
        }
    }
}

void M_CarEconomy::showPrices(std::int32_t carNo) {
    const Vehicles* v = vehicle(carNo);
    if (!v) {
        return;
    }
    if (auto* name = txt_CarName.get()) {
        name->setText(v->name);
    }
    if (auto* coins = _CarsCoinsPrice_txt.get()) {
        coins->setText(engine::floatText(static_cast<float>(v->Coins_To_Buy)));
    }
    if (auto* gems = _CarsDiamondPrice_txt.get()) {
        gems->setText(engine::floatText(static_cast<float>(v->Gems_To_Buy)));
    }
}

// Each new tap replaces the waiting swap: with the default delay, tapping car 2 and then car 3
// within 0.35 s shows only car 3.
void M_CarEconomy::scheduleSwap(std::int32_t carNo) {
    stopRoutine(carSwap_);
    carSwap_ = startRoutine(
        UIController::WaitForSecondsAndExecute(_fl_car_show_delay, [this, carNo] { showOnlyCar(carNo); }));
}

void M_CarEconomy::showOnlyCar(std::int32_t carNo) {
    // The count is unsigned, so an empty holder must leave here: 0 - 1 below would wrap to a huge
    // number.
    if (!_MainCar || _MainCar->childCount() == 0) {
        return;
    }
    // The last child is the stage, not a car.
    const std::size_t cars = _MainCar->childCount() - 1;
    // An index matching no car, such as the -1 from hideAllCars, switches them all off.
    for (std::size_t i = 0; i < cars; ++i) {
        _MainCar->child(i)->setActive(static_cast<std::int32_t>(i) == carNo);
    }
}

void M_CarEconomy::hideAllCars() {
    showOnlyCar(-1);
}

// The bar number must lie between 0 and kBars - 1, since the arrays are indexed unchecked. Fill
// and text both restart from zero, and the old tweens are killed first so that they cannot go on
// writing the previous car's values. A value of 0.53 fills the image to 0.53 and types "5.3".
void M_CarEconomy::ChangeMachincs(int bar, float value) {
    const auto index = static_cast<std::size_t>(bar);
    if (auto* image = img_CarMachanics[index].get()) {
        engine::TweenManager::current().kill(&image->entity());
        image->fillAmount = 0.0f;
        engine::tweens::fillAmount(*image, value, kBarTime);
    }
    if (auto* text = txt_CarMachanics[index].get()) {
        engine::TweenManager::current().kill(&text->entity());
        text->setText("0");
        engine::tweens::typeText(*text, barText(value), kBarTime);
    }
}

void M_CarEconomy::buttonTap() {
    if (auto* sound = soundManager ? soundManager.get() : SoundManager::_instance.get()) {
        sound->PlayButtonTapSound();
    }
}

// The stored number is the index plus one, so 3 matches car 2. The flag is needed too, because the
// number stays set after Start has ended a try.
bool M_CarEconomy::isTriedCar(std::int32_t carNo) const {
    return TryOnce_VehicalSelection && carNo + 1 == tryOnceCarUnlock;
}

namespace {
// The comma expression registers the reset while static objects are initialised and yields true
// just to give the constant a value.
const bool kRegistered = (engine::ClassState::registerReset(&M_CarEconomy::resetClassState), true);
}

} // namespace game
