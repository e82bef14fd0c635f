#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/IRewardedVideoListener.h"

#include <cstdint>

namespace game {

/// The garage: the car buttons, the turning 3D car display, buy, equip and try-once.
class M_CarEconomy : public engine::Component, public IRewardedVideoListener {
public:
    /// The live vehicle screen, or null outside the menu scene.
    static inline engine::Ref<M_CarEconomy> _instance;
    /// A vehicle is being driven once after a rewarded video.
    static inline bool TryOnce_VehicalSelection = false;
    /// Number of the tried vehicle: its index + 1.
    static inline std::int32_t tryOnceCarUnlock = 0;

    /// The holder of the display cars, one child per vehicle record (and one more last).
    engine::Ref<engine::GameObject> _MainCar;
    engine::Ref<engine::GameObject> go_btn_next;
    engine::Ref<engine::GameObject> go_btn_equip;
    /// Index of the car shown now.
    std::int32_t OnHoverCar = 0;
    std::int32_t CurrentSelectedCar = 0;

    /// Moves the display car out of view when the menu changes screen.
    void MoveCarInView();
    /// Shows the holder with only the current vehicle's car.
    void VehicalSelectionScreenEnable();
    /// The display cars on or off around the menu's popups.
    void MainCarsOn();
    void MainCarsOff();
    /// A car button was tapped.
    void OnCarBtnclick(std::int32_t index);
    /// Prices of vehicle `carNo`, read by the shop.
    float CoinsToBuyCar(std::int32_t carNo);
    float DiamonToBuyCar(std::int32_t carNo);
    /// The shop bought vehicle `index`.
    void UnlockedCar(std::int32_t index);
    /// Reward handler of a watched try-once video.
    void TryonceVehicalSuccess();
    void RewardedVideoComplete() override;

    static void resetClassState();
};

} // namespace game
