#include "game/menu/M_CarEconomy.h"

#include "engine/core/ClassState.h"

namespace game {

// The garage screen is still being built; these entry points do nothing yet.
void M_CarEconomy::MoveCarInView() {}
void M_CarEconomy::VehicalSelectionScreenEnable() {}
void M_CarEconomy::MainCarsOn() {}
void M_CarEconomy::MainCarsOff() {}
void M_CarEconomy::OnCarBtnclick(std::int32_t) {}
float M_CarEconomy::CoinsToBuyCar(std::int32_t) {
    return 0.0f;
}
float M_CarEconomy::DiamonToBuyCar(std::int32_t) {
    return 0.0f;
}
void M_CarEconomy::UnlockedCar(std::int32_t) {}
void M_CarEconomy::TryonceVehicalSuccess() {}
void M_CarEconomy::RewardedVideoComplete() {}

void M_CarEconomy::resetClassState() {
    TryOnce_VehicalSelection = false;
    tryOnceCarUnlock = 0;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&M_CarEconomy::resetClassState), true);
}

} // namespace game
