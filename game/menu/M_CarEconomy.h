#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/ads/IRewardedVideoListener.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class ScrollView;
class Sprite;
class Text;
class UiImage;
} // namespace engine

namespace game {

class DollyviewHandler;
class GameEconomy;
class SoundManager;
class Vehicles;

/// The garage: the car buttons, the turning 3D car display, buy, equip and try-once.
class M_CarEconomy : public engine::Component, public IRewardedVideoListener {
public:
    /// Number of performance bars a car shows.
    static constexpr int kBars = 4;

    /// The live vehicle screen, or null outside the menu scene.
    static inline engine::Ref<M_CarEconomy> _instance;
    /// Index of the equipped vehicle as this screen last saw it; the car shown when the screen opens.
    static inline std::int32_t CurrentSelectedCar = 0;
    /// A vehicle is being driven once after a rewarded video.
    static inline bool TryOnce_VehicalSelection = false;
    /// Number of the tried vehicle: its index + 1.
    static inline std::int32_t tryOnceCarUnlock = 0;

    /// Car buttons in vehicle order: child 1 the lock badge, child 2 the equipped badge.
    std::vector<engine::Ref<engine::Entity>> CarBtns;
    /// Button art of the selected car and of the others.
    std::shared_ptr<engine::Sprite> HoverImg;
    std::shared_ptr<engine::Sprite> Non_HoverImg;
    /// The holder of the display cars, one child per vehicle record (and one more last).
    engine::Ref<engine::Entity> _MainCar;
    engine::Ref<engine::Entity> go_btn_next;
    engine::Ref<engine::Entity> go_btn_equip;
    engine::Ref<engine::Entity> go_btn_Buy;
    /// A sprite drawn over a locked car.
    engine::Ref<engine::Entity> unlockSprite;
    /// The performance bars and their values.
    std::array<engine::Ref<engine::UiImage>, kBars> img_CarMachanics;
    std::array<engine::Ref<engine::Text>, kBars> txt_CarMachanics;
    /// Prices of the car on display.
    engine::Ref<engine::Text> _CarsCoinsPrice_txt;
    engine::Ref<engine::Text> _CarsDiamondPrice_txt;
    /// Name of the car on display.
    engine::Ref<engine::Text> txt_CarName;
    /// Seconds between a tap and the swap of the displayed model.
    float _fl_car_show_delay = 0.35f;
    /// The scrolling row holding the car buttons.
    engine::Ref<engine::ScrollView> _contentSlider;
    /// Seconds the row takes to centre a car button.
    float _snapSpeed = 0.45f;
    /// The economy whose vehicle records this screen shows.
    GameEconomy* _gameEconomy = nullptr;
    /// The menu's sound board; the scene's registered one when not set.
    engine::Ref<SoundManager> soundManager;
    /// The screen's panel, handed to the menu when a try-once opens the level selection.
    engine::Ref<engine::Entity> _vehicalPanel;
    /// Presents a newly bought car; may be null.
    engine::Ref<DollyviewHandler> _dollyView;
    /// Card and upgrade panels that the chests fill.
    engine::Ref<engine::Entity> ProgressPanel;
    engine::Ref<engine::Entity> CardPanel;
    engine::Ref<engine::Entity> UpgradePanel;
    engine::Ref<engine::Text> CardTxt;
    engine::Ref<engine::Text> UpgradeTxt;
    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::UiImage> UpgradefillImage;

    /// Index of the car shown now.
    std::int32_t OnHoverCar = 0;
    /// Index of the car the equip button acts on.
    std::int32_t ReadyForEquip_CarNo = 0;

    /// Registers the screen and records where the car holder rests.
    void OnEnable() override;
    /// Badges, the equipped car's bars and the buttons of the car on show.
    void Start() override;

    /// Hides the display cars and slides the holder aside as the menu leaves the screen.
    void MoveCarInView();
    /// Shows the holder with only the current vehicle's car.
    void VehicalSelectionScreenEnable();
    /// The display cars on or off around the menu's popups.
    void MainCarsOn();
    void MainCarsOff();
    /// A car button was tapped.
    void OnCarBtnclick(std::int32_t index);
    /// Equips `ReadyForEquip_CarNo` when it is owned or being tried.
    void OnEquipBtn();
    /// Asks for a rewarded video to drive the car on display once.
    void TryOnceCar();
    /// Reward handler of a watched try-once video.
    void TryonceVehicalSuccess();
    void RewardedVideoComplete() override;
    /// Prices of vehicle `carNo`, read by the shop.
    float CoinsToBuyCar(std::int32_t carNo);
    float DiamonToBuyCar(std::int32_t carNo);
    /// Whether vehicle `carNo` is owned / equipped.
    bool IsCarUnlock(std::int32_t carNo);
    bool IsCarEquiped(std::int32_t carNo);
    /// The shop bought vehicle `index`.
    void UnlockedCar(std::int32_t index);
    /// Next, equip and buy buttons for vehicle `carNo`.
    void CarEquip(std::int32_t carNo);
    /// Shows vehicle `carNo`'s bars and makes it the selected car; `onClick` also sets its buttons.
    void SelectedCar(std::int32_t carNo, bool onClick);
    /// Fills the four performance bars of vehicle `carNo`.
    void Car_Features(std::int32_t carNo);
    /// Lock badges on every car button that is not owned.
    void UnlockCarImg();
    /// Equipped badge and hover art on the equipped car; with `selectIt` it also becomes the shown car.
    void EquipCarDisplay(bool selectIt);
    /// Lock and equipped badges together.
    void SetImages();
    /// After a second the button row centres the equipped car.
    void SlideToCarSelectionScreen();

    static void resetClassState();

private:
    Vehicles* vehicle(std::int32_t carNo) const;
    std::int32_t vehicleCount() const;
    void setButtons(bool next, bool equip, bool buy);
    void setHover(std::int32_t carNo);
    void showPrices(std::int32_t carNo);
    void scheduleSwap(std::int32_t carNo);
    void showOnlyCar(std::int32_t carNo);
    void hideAllCars();
    void ChangeMachincs(int bar, float value);
    void buttonTap();
    bool isTriedCar(std::int32_t carNo) const;

    engine::Vector3 _mainCarPOs;
    bool holderAside_ = false;
    std::int32_t _LastSelectedCar = 0;
    engine::RoutineHandle carSwap_;
    engine::RoutineHandle slide_;
};

} // namespace game
