#include "engine/core/Entity.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/rewards/TreasureTutorial.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ScreenTouch;
using game::TreasureManager;

// Level 1 won by the autopilot, which takes the chest; then a finger on the completion screen.
class CompletionChestTest : public testing_support::GameplayFixture {
protected:
    bool tap(const engine::Entity* under, const char* name) {
        const bool tapped = ScreenTouch::tap(ScreenTouch::buttonNamed(under, name), 8);
        step(4);
        return tapped;
    }
    void tapChest(TreasureManager& m) {
        const engine::Vector3 at = m.reveal->Chest->findChild("tool box")->transform().position();
        const engine::Vector3 screen =
            m.TreasureCamera->getComponent<engine::Camera>()->worldToScreenPoint(at);
        ScreenTouch::script()->tap({screen.x, screen.y}, 8);
        step(3);
    }
};

// The chest won on level 1 is opened from the completion screen with the chest tutorial running all
// the way; after its cards the Next button is back.
TEST_F(CompletionChestTest, TheFirstChestOpensFromTheCompletionScreenAndGivesNextBack) {
    game::Autopilot* pilot = play(1, 1);
    runUntilDone(*pilot, 120.0);
    ASSERT_TRUE(pilot->finished());
    game::UIController& hud = *game::UIController::_instance;
    TreasureManager& m = *TreasureManager::instance;
    // The completion screen's interstitial comes and the autopilot closes it.
    simulate(5.0);
    EXPECT_FALSE(ScreenTouch::shown(m.TreasureRewardedPanel)) << "taken by the autopilot";
    EXPECT_EQ(m.slotKinds()[0], 1);
    // The marker is on, under the in-level controls the completion screen has put away.
    EXPECT_TRUE(hud.NotifyImage->activeSelf());
    EXPECT_TRUE(ScreenTouch::shown(hud.LevelCompleteP->findDescendant("hand")));

    ASSERT_TRUE(tap(hud.LevelCompleteP.get(), "TreasureBtn"));
    simulate(4.5);
    EXPECT_TRUE(ScreenTouch::shown(m.tutorial->Part2));
    ASSERT_TRUE(tap(m.TreasurePanel.get(), "Slot0"));
    simulate(2.0);
    EXPECT_TRUE(ScreenTouch::shown(m.tutorial->Part3));
    simulate(3.0);
    ASSERT_TRUE(m.readyToClaim());
    ASSERT_TRUE(tap(m.TreasurePanel.get(), "RevealButton"));
    simulate(1.0);
    for (int i = 0; i < 200 && m.reveal->revealing(); ++i) {
        if (ScreenTouch::shown(m.reveal->TAPTxt)) {
            tapChest(m);
        }
        simulate(0.5);
    }
    simulate(2.0);
    EXPECT_EQ(game::TreasureReveal::cardsRevealed, 3);
    EXPECT_EQ(engine::Preferences::current().getInt(game::TreasureTutorial::kKey, 0), 1);
    EXPECT_TRUE(ScreenTouch::shown(&hud._go_lvl_complete_loadNExtLvlbtn->entity()));
    EXPECT_TRUE(hud._go_lvl_complete_loadNExtLvlbtn->interactable);
    EXPECT_FALSE(ScreenTouch::shown(hud.LevelCompleteP->findDescendant("hand")));
    ASSERT_TRUE(tap(m.TreasurePanel.get(), "CloseBtn"));
    EXPECT_FALSE(ScreenTouch::shown(hud.NotifyImage));
}

} // namespace
