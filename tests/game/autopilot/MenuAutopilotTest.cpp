/*
 * Runs the menu autopilot against a real level screen and checks which level it ends up tapping.
 * start() puts a main menu in front of the hidden level screen and gives the pilot a mode and a
 * route, then runUntilDone() steps frames until the pilot reports that it has finished. The tests
 * record completed levels before start(), and afterwards compare tappedLevel() with the static
 * values that the level button itself sets.
 */
#include "game/autopilot/MenuAutopilot.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/level/GameManagerScript.h"
#include "game/level/LevelSetting.h"
#include "support/LevelScreenFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::LevelSetting;

class MenuAutopilotTest : public testing_support::LevelScreenFixture {
protected:
    // The level screen behind a button of the main menu that opens it, as the menu does.
    game::MenuAutopilot& start(int mode) {
        build();
        panel_->setActive(false);
        engine::UiBuilder menu = engine::UiBuilder::canvas(scene(), "MainMenu", 1);
        engine::UiBuilder open = menu.child("LevelsBtn");
        open.anchor({0.5f, 0.0f}).pos({0, 120}).size({400, 140}).color(engine::Color::white()).button();
        const engine::Ref<engine::Entity> screen = panel_;
        const engine::Ref<engine::Entity> self = &menu.go();
        open.lastButton()->onClick.addListener([screen, self] {
            engine::setActive(screen, true);
            engine::setActive(self, false);
        });
        auto& pilot = scene().createObject("MenuAutopilot").addComponent<game::MenuAutopilot>();
        pilot.mode = mode;
        // The first name matches no button on this menu, so the pilot has to get past a missing
        // step before it can press LevelsBtn.
        pilot.route = {"NotOnThisMenu", "LevelsBtn"};
        return pilot;
    }
    void runUntilDone(const game::MenuAutopilot& pilot) {
        // At most 1200 frames, so a pilot that gets stuck ends the loop instead of hanging the
        // test; finished() tells the two endings apart.
        for (int frame = 0; frame < 60 * 20 && !pilot.finished(); ++frame) {
            step();
        }
        step(4);
    }
};

// The expected level is the one after the completed run: nothing completed gives 1, and {1, 2, 3}
// gives 4.
struct PickCase {
    int mode;
    std::vector<int> completed;
    int level;
};

class MenuAutopilotPickTest : public MenuAutopilotTest, public ::testing::WithParamInterface<PickCase> {};

// Racing does not scroll on entry: level 21 is off the window until the row is dragged.
TEST_P(MenuAutopilotPickTest, TapsTheHighestOpenLevelOfTheModeAskedFor) {
    const PickCase& c = GetParam();
    for (int level : c.completed) {
        complete(c.mode, {level});
    }
    game::MenuAutopilot& pilot = start(c.mode);
    runUntilDone(pilot);
    ASSERT_TRUE(pilot.finished());
    EXPECT_EQ(pilot.tappedLevel(), c.level);
    EXPECT_EQ(LevelSetting::ModeNo, c.mode);
    // The tap went through the button: the level is the one the gameplay scene will load.
    EXPECT_EQ(game::GameManagerScript::_currLevelSelected, c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MenuAutopilotPickTest,
    ::testing::Values(
        // mode  completed                   tapped
        PickCase{1, {}, 1}, PickCase{1, {1, 2, 3}, 4},
        PickCase{2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 21},
        PickCase{3, {1, 2, 3, 4, 5, 6, 7, 8}, 9}));

TEST_F(MenuAutopilotTest, GoesBackToTheCardsWhenAnotherModesRowIsUp) {
    complete(2, {1, 2});
    game::MenuAutopilot& pilot = start(2);
    // Opens the level screen directly on another row, so the pilot starts past the menu and in the
    // wrong mode.
    panel_->setActive(true);
    levels_->ArcadeMode();
    runUntilDone(pilot);
    EXPECT_EQ(pilot.tappedLevel(), 3);
    EXPECT_EQ(LevelSetting::ModeNo, 2);
}

TEST_F(MenuAutopilotTest, GivesUpOnALockedMode) {
    game::MenuAutopilot& pilot = start(2);
    prefs_.setInt("RaceMode_Unlocked", 0);
    runUntilDone(pilot);
    EXPECT_TRUE(pilot.finished());
    // Zero means that no level was tapped; finished() alone does not tell success from giving up.
    EXPECT_EQ(pilot.tappedLevel(), 0);
    EXPECT_TRUE(levels_->_Race_Mode_Panel->activeSelf());
    EXPECT_TRUE(logContains("MenuAutopilot: mode 2 is locked"));
}

} // namespace
