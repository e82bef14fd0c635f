/*
 * Decides, whenever its object is switched on, whether the player goes into the tutorial, straight
 * into arcade level 1 or 2, or on to the ordinary menu. Awake turns the stored tutorial flag into
 * the static isTutorialLevel, and OnEnable branches on that value, so Awake has to run first. The
 * two progress marks live in preferences, while vehicle and level records come from the economy. A
 * level is selected through LevelSetting before gameplay is loaded.
 */
#include "game/level/FlowManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/LevelSetting.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/menu/M_ShopManager.h"
#include "game/rewards/ProfileScript.h"
#include "game/rewards/Tutorial.h"

#include <string>

namespace game {

namespace {
constexpr std::int32_t kArcade = 1;
constexpr int kStarterVehicles = 3;

engine::Preferences& prefs() {
    return engine::Preferences::current();
}
} // namespace

// A missing key reads as 0, which the flow takes as not yet done.
std::int32_t FlowManager::Level1() {
    return prefs().getInt("Level1", 0);
}

void FlowManager::Level1(std::int32_t value) {
    prefs().setInt("Level1", value);
}

std::int32_t FlowManager::Level2() {
    return prefs().getInt("Level2", 0);
}

void FlowManager::Level2(std::int32_t value) {
    prefs().setInt("Level2", value);
}

GameEconomy& FlowManager::economy() const {
    return gameEconomy ? *gameEconomy : GameEconomy::shared();
}

void FlowManager::Awake() {
    isTutorialLevel = Tutorial::Game_tutorial() == 0;
}

void FlowManager::OnEnable() {
    if (isTutorialLevel) {
        if (Tutorial::Game_tutorial() == 0) {
            LoadTutorialLevel();
        }
        return;
    }
    // Nothing else marks the directly started level 2 as done, and without the mark every menu visit
    // would start it again; its level record is the one place its completion is kept.
    const auto& levels = economy().level_details;
    // The size test guards the index: level 2 is record 1, so the list needs at least two entries.
    if (Level2() == 0 && levels.size() >= kSecondLevel && levels[kSecondLevel - 1].Completed()) {
        Level2(1);
    }
    if (Level1() != 0 && Level2() != 0) {
        return;
    }
    // Read once, before the panel is shown, so a pass that shows the profile panel does not also
    // start a level directly.
    const bool profileSaved = ProfileScript::ProfileSaved();
    if (!profileSaved) {
        if (ProfileScript* profile = profileScript.get()) {
            profile->entity().setActive(true);
        }
    }
    // With the limit at 4500, a balance of 4499 gets the coins and 4500 does not. Once Level1 is
    // set, a low balance no longer counts.
    if (prefs().getInt(M_StaticPrefStrings::No_of_Coins, 0) < kStarterCoins && Level1() == 0) {
        if (M_MenuController* menu = _MMController.get()) {
            if (M_ShopManager* shop = menu->_ShopManager.get()) {
                shop->UpdateCurrency(kStarterCoins, 0, 1.0f);
            }
        }
    }
    if (profileSaved) {
        engine::Log::info("the level 1 is: " + std::to_string(Level1()));
        engine::Log::info("the level 2 is: " + std::to_string(Level2()));
        const auto& vehicles = economy().vehicles;
        int starter = -1;
        // The lowest unlocked index among the first three vehicles wins; starter stays -1 when
        // none is unlocked, and the player is sent to vehicle selection instead.
        for (int i = 0; i < kStarterVehicles && i < static_cast<int>(vehicles.size()); ++i) {
            if (vehicles[static_cast<std::size_t>(i)].Unlocked()) {
                starter = i;
                break;
            }
        }
        if (starter >= 0) {
            if (Level1() == 0) {
                startLevelDirectly(starter, 1);
                return;
            }
            if (Level2() == 0) {
                startLevelDirectly(starter, kSecondLevel);
                return;
            }
        } else if (M_MenuController* menu = _MMController.get()) {
            menu->setEnabled(true);
            menu->MovetoVehicalSelection(menu->_MenuPanel.get());
        }
    }
    if (M_CarEconomy* garage = M_CarEconomy::_instance.get()) {
        engine::setActive(garage->go_btn_equip, false);
    }
    isTutorialLevel = false;
}

void FlowManager::startLevelDirectly(int vehicle, std::int32_t level) {
    auto& vehicles = economy().vehicles;
    // Only one car can be driven: the starter replaces whatever was equipped before.
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const bool equip = static_cast<int>(i) == vehicle;
        if (vehicles[i].Equipped() != equip) {
            vehicles[i].Equipped(equip);
        }
    }
    if (LevelSetting* levels = levelSetting.get()) {
        levels->OnSelectLevel_2(level, kArcade);
    }
    // Loading comes last, so the equipped car and the selected level are already in place when the
    // gameplay scene wakes.
    SceneManage::loadGameplay();
}

void FlowManager::LoadTutorialLevel() {
    // GameManagerScript ends the tutorial only while this flag is 0, isTutorialLevel is true and
    // level 0 is selected, so all three are set up here.
    Tutorial::Game_tutorial(0);
    Tutorial::tutorial_Cutscene(0);
    if (LevelSetting* levels = levelSetting.get()) {
        levels->OnSelectLevel_2(0, kArcade);
    }
    isTutorialLevel = true;
    if (M_MenuController* menu = _MMController.get()) {
        menu->LetsPlayBtn();
    } else {
        SceneManage::loadGameplay();
    }
}

void FlowManager::resetClassState() {
    isTutorialLevel = false;
    TutorialFailed = false;
}

namespace {
// The comma expression performs the registration during static initialisation and then yields true
// for the constant.
const bool kRegistered = (engine::ClassState::registerReset(&FlowManager::resetClassState), true);
}

} // namespace game
