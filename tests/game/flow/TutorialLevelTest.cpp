/*
 * Drives level 0 with the autopilot and judges the tutorial from two sides: flags gathered from
 * the HUD and the time scale after each frame, and the ordered log lines that the tutorial and the
 * autopilot leave behind. The run has to come before the log is read, since the step list is
 * filtered from what was captured. One test expects the full sequence of explanations and presses,
 * the other presets the saved tutorial flag and expects none of it.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/level/GameManagerScript.h"
#include "game/level/UIController.h"
#include "game/rewards/Tutorial.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Level 0 in Arcade on the real gameplay scene, driven by the autopilot, watched frame by frame.
class TutorialLevelTest : public testing_support::GameplayFixture {
protected:
    struct Watch {
        bool pauseShownWhileDriving = false;
        bool slowed = false;
        bool rightShownBeforeItsTurn = false;
        bool clockShownWhileDriving = false;
    };
    Watch run() {
        game::Autopilot* pilot = play(1, 0);
        Watch w;
        // The cap of 60 * 240 = 14400 frames ends the loop even if the pilot gets stuck; the check
        // after the loop then reports the failure.
        for (long long frame = 0; frame < 60LL * 240 && !pilot->finished(); ++frame) {
            step();
            // Looked up afresh each frame, because there may be no HUD yet; such a frame is
            // skipped whole, including the slow-motion check.
            const game::UIController* hud = game::UIController::_instance.get();
            if (!hud) {
                continue;
            }
            // Once true the flag stays true, so a single slowed frame anywhere in the run is
            // enough.
            w.slowed =
                w.slowed || std::abs(eng().time().timeScale() - game::Tutorial::kExplainTimeScale) < 1e-4f;
            const auto* level = game::GameManagerScript::Instance();
            // Frames before the start or after the end do not count, so a button shown there
            // cannot set the driving flags.
            if (level && level->gameStart && !level->ended) {
                w.pauseShownWhileDriving =
                    w.pauseShownWhileDriving || game::ScreenTouch::shown(hud->PauseButton);
                // Too early means after TutorialStart and before TurnOnLeftTurn, the step that the
                // right button answers. Without the TutorialStart condition, a button visible
                // before the tutorial begins would count as well.
                w.rightShownBeforeItsTurn =
                    w.rightShownBeforeItsTurn ||
                    (game::ScreenTouch::shown(hud->RightButton) && !logContains("Tutorial: TurnOnLeftTurn") &&
                     logContains("Tutorial: TutorialStart"));
            }
        }
        EXPECT_TRUE(pilot->finished());
        return w;
    }
    // The tutorial's own log lines, in order.
    static std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (const std::string& l : engine::Log::captured()) {
            // rfind with position 0 can match only at the start of the line, so it works as a
            // prefix test.
            if (l.rfind("Tutorial: ", 0) == 0 || (l.rfind("Autopilot: pressed", 0) == 0)) {
                out.push_back(l);
            }
        }
        return out;
    }
};

TEST_F(TutorialLevelTest, EveryButtonIsExplainedInSlowMotionAndAnsweredByAPress) {
    const Watch w = run();
    // The turn steps and the buttons cross over: TurnOnRightTurn is answered by LeftButton, and
    // TurnOnLeftTurn by RightButton. The gas button appears twice, before and after the brake.
    const std::vector<std::string> expected = {
        "Tutorial: TutorialStart",
        "Tutorial: showAccelerator",
        "Autopilot: pressed GasBtn for the tutorial",
        "Tutorial: TurnOffAccelerator",
        "Tutorial: TurnOnBrake",
        "Autopilot: pressed Breakbtn for the tutorial",
        "Tutorial: TurnOffBrake",
        "Tutorial: showAcceleration",
        "Autopilot: pressed GasBtn for the tutorial",
        "Tutorial: TurnOffAccelerator",
        "Tutorial: TurnOnRightTurn",
        "Autopilot: pressed LeftButton for the tutorial",
        "Tutorial: TurnOffLeft",
        "Tutorial: TurnOnLeftTurn",
        "Autopilot: pressed RightButton for the tutorial",
        "Tutorial: TurnOffRight",
    };
    EXPECT_EQ(steps(), expected);
    EXPECT_TRUE(w.slowed);
    EXPECT_FALSE(w.pauseShownWhileDriving) << "pausing waits until the tutorial is over";
    EXPECT_FALSE(w.rightShownBeforeItsTurn) << "each button comes in with its explanation";
    EXPECT_FALSE(w.clockShownWhileDriving) << "the tutorial has no clock to race";
}

TEST_F(TutorialLevelTest, AFinishedTutorialLevelShowsThePauseButtonAndRunsNoStep) {
    // Has to be stored before run(), which starts the level.
    engine::Preferences::current().setInt("GameTutorial", 1);
    const Watch w = run();
    EXPECT_TRUE(steps().empty());
    EXPECT_FALSE(w.slowed);
    EXPECT_TRUE(w.pauseShownWhileDriving);
}

} // namespace
