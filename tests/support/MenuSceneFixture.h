#pragma once

#include "engine/core/Entity.h"
#include "engine/platform/StandardModules.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/level/SceneManage.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/GameScenes.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

/// The game's real menu scene with the headless modules and the game's content, opened for a player
/// past the first-run flow; taps go through the scripted input and the UI's hit test like a finger.
class MenuSceneFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json",
                                              game::GameEconomy::shared()));
        for (const char* key : {"GameTutorial", "Level1", "Level2", "ProfileSaved", "CutsceneShow"}) {
            prefs().setInt(key, 1);
        }
        // The starter car is owned and driven, as after the first run.
        game::Vehicles& starter = game::GameEconomy::shared().vehicles.front();
        starter.unlocked = true;
        starter.equipped = true;
        engine::addStandardModules(eng());
        game::registerScenes(eng().scenes());
    }

    game::M_MenuController& openMenu() {
        eng().scenes().loadNow(game::SceneManage::kMenuScene);
        settle();
        return *game::M_MenuController::_instance;
    }
    game::M_MenuController& menu() { return *game::M_MenuController::_instance; }

    /// Lets the screen's slides and deferred switches finish.
    void settle() { simulate(1.5); }

    /// Taps the button named `name` under the shown object named `under`, where a finger would: the
    /// button must show, take taps and be what the UI hits at its centre. Then lets the screen settle.
    void tap(const std::string& under, const std::string& name) {
        const engine::Entity* root = engine::Entity::find(under);
        ASSERT_TRUE(root) << under << " is not on the screen";
        const engine::Button* button = game::ScreenTouch::buttonNamed(root, name);
        ASSERT_TRUE(button) << "no " << name << " under " << under;
        engine::Vector2 at;
        ASSERT_TRUE(game::ScreenTouch::centreOf(&button->entity(), at)) << name << " does not show";
        ASSERT_EQ(engine::UiSystem::current().events().pressTargetAt(at), &button->entity())
            << name << " under " << under << " is covered by "
            << (engine::UiSystem::current().events().pressTargetAt(at)
                    ? engine::UiSystem::current().events().pressTargetAt(at)->name()
                    : std::string("nothing"));
        ASSERT_TRUE(game::ScreenTouch::tap(button, 1)) << name << " cannot be tapped";
        settle();
    }
};

} // namespace testing_support
