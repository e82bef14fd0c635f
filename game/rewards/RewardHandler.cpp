/*
 * Routes a finished rewarded video to the code that pays it out. A screen stores its kind in
 * rewardedVideoType beforehand, and the callback switches on that value and calls the success
 * method of the matching owner. The dispatcher computes no reward itself, apart from doubling the
 * level coins and closing the refill panel.
 */
#include "game/rewards/RewardHandler.h"
#include "game/rewards/DailyRewared.h"

#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/util/Log.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/vehicle/FuelSystem.h"

namespace game {

void RewardHandler::Awake() {
    // Assigned without a check, so the latest dispatcher to wake is the one reached through
    // instance.
    instance = this;
}

// Each owner is reached through its class-wide instance, which reads null outside the owner's scene:
// a kind completed in the wrong scene grants nothing.
void RewardHandler::RewardedAdCompletedCallback() {
    engine::Log::info("Reward Given");
    UIController* hud = UIController::_instance.get();
    M_MenuController* menu = M_MenuController::_instance.get();
    // The stored kind is the only link between the video and its reward, and it is not cleared
    // here. A screen therefore has to store its own kind before each video it offers.
    switch (rewardedVideoType) {
    case RewardedVideoType::Revive:
        if (hud) {
            hud->RevivePlayer();
        }
        break;
    case RewardedVideoType::AllCoins2x:
        if (menu) {
            engine::Log::info("AllCoins2x");
            menu->DoubleCoinsRewardedCompleteSuccess();
        }
        break;
    case RewardedVideoType::levelCoinsDiamonds2x:
        if (hud) {
            hud->CongoScreent_Rewareded_video_success();
        }
        break;
    case RewardedVideoType::Get2Diamonds:
        if (menu) {
            menu->VideoforDiamondsSucces();
        }
        break;
    case RewardedVideoType::RefillFuel:
        if (FuelSystem* fuel = FuelSystem::_instance.get()) {
            fuel->SuccessRefill();
            // The offer is taken: left up, the empty-tank panel would cover the running level.
            if (hud) {
                // Sits inside the fuel check, so the panel closes only when a FuelSystem was there
                // to take the refill.
                engine::setActive(hud->_panelForRefillFuel, false);
            }
        }
        break;
    case RewardedVideoType::TryOnceLevel:
        if (LevelSetting* levels = LevelSetting::_instance.get()) {
            levels->WatchVideoToPlaySuccess();
        }
        break;
    case RewardedVideoType::tryOnceVehical:
        if (M_CarEconomy* garage = M_CarEconomy::_instance.get()) {
            garage->TryonceVehicalSuccess();
        }
        break;
    case RewardedVideoType::FreeCoins2k:
        if (menu) {
            engine::Log::info("FreeCoins2k");
            menu->Free2000CoinsSuccess();
        }
        break;
    case RewardedVideoType::LevelComplete2x:
        if (hud) {
            // Twice the level's coins go out in a single call: with _LvlCoins at 150, GiveCoins
            // receives 300.
            hud->GiveCoins(2 * hud->_LvlCoins);
        }
        break;
    case RewardedVideoType::tryonceCharacter:
        if (CharacterSelectionScreen* characters = CharacterSelectionScreen::_instance.get()) {
            characters->TryOnceSuccess();
        }
        break;
    case RewardedVideoType::Claim2Xrewared:
        // Unlike the other owners, this one is looked up by type among the objects at the moment
        // of the grant, and a null result grants nothing.
        if (DailyRewared* daily = engine::findObjectOfType<DailyRewared>()) {
            daily->Claim2XrewaredSucces();
        }
        break;
    case RewardedVideoType::None:
    case RewardedVideoType::Coins2x:
        break;
    }
}

} // namespace game
