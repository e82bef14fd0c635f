#include "game/menu/M_MenuController.h"

#include "engine/core/ClassState.h"

namespace game {

// The menu screens are still being built; these entry points do nothing yet.
void M_MenuController::ChangeScreen(SelectScreen) {}
void M_MenuController::MoveToLevelScreen(engine::GameObject*) {}
void M_MenuController::LetsPlayBtn() {}
void M_MenuController::OpenPopup(const std::string&) {}
void M_MenuController::ClosePopup() {}
void M_MenuController::showBuyCarTutorial() {}
void M_MenuController::hideBuyCarTutorial() {}
void M_MenuController::CloseDailyRewaredPanel() {}
void M_MenuController::Free2000CoinsSuccess() {}
void M_MenuController::DoubleCoinsRewardedCompleteSuccess() {}
void M_MenuController::VideoforDiamondsSucces() {}
void M_MenuController::RewardedVideoComplete() {}

void M_MenuController::resetClassState() {
    comingFromMainMenu = true;
    NextLvl = false;
    Move_VehicalSelection = false;
    Move_CharacterSelection = false;
    ChallengeModeUnlockScreen = false;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&M_MenuController::resetClassState), true);
}

} // namespace game
