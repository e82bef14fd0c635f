/*
 * Checks the flip counter of Challenge levels in two stages. The wording is first tested on plain
 * numbers against a table, with no level running. A level is then played, and the label found by
 * name in the scene must match what the same text builder returns, so the second test leaves the
 * wording to the first.
 */
#include "game/level/ChallengeFlips.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "game/data/GameEconomy.h"
#include "game/level/LevelSetting.h"
#include "game/level/UIController.h"
#include "support/GameplayFixture.h"

#include <gtest/gtest.h>

namespace {

using game::ChallengeFlips;

// Progress keeps the raw count even past the goal, while a surplus in one direction never offsets
// the other: 5 of 4 front with 0 of 1 back still misses 1 back flip.
TEST(ChallengeFlipsText, ReadsTheGoalsAndWhatIsMissing) {
    struct Case {
        int front, frontGoal, back, backGoal;
        const char* progress;
        const char* missing;
    };
    const Case cases[] = {
        {1, 4, 0, 2, "FRONT 1/4   BACK 0/2", "STILL MISSING: 3 FRONT FLIPS, 2 BACK FLIPS"},
        {3, 4, 2, 2, "FRONT 3/4   BACK 2/2", "STILL MISSING: 1 FRONT FLIP"},
        {5, 4, 0, 1, "FRONT 5/4   BACK 0/1", "STILL MISSING: 1 BACK FLIP"},
        {2, 2, 3, 1, "FRONT 2/2   BACK 3/1", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChallengeFlips::progressText(c.front, c.frontGoal, c.back, c.backGoal), c.progress);
        EXPECT_EQ(ChallengeFlips::missingText(c.front, c.frontGoal, c.back, c.backGoal), c.missing);
    }
}

class ChallengeFlipsTest : public testing_support::GameplayFixture {};

// The HUD counts a Challenge level's flips against its goal, and the other modes show no count.
TEST_F(ChallengeFlipsTest, TheHudCountsFlipsOnlyInChallenge) {
    for (const int mode : {3, 1}) {
        SCOPED_TRACE(mode);
        play(mode, 2, false);
        // Levels count from 1 but this list from 0, so level 2 reads entry 1.
        const auto& goal = game::GameEconomy::shared().level_details_For_Challenge[1];
        game::UIController::_instance->_frontFlip = 1.0f;
        step(2);
        const engine::Entity* label = engine::Entity::find("ChallengeFlips");
        // The label must exist in both modes; outside Challenge only its text is disabled.
        ASSERT_NE(label, nullptr);
        const engine::Text* text = label->getComponent<engine::Text>();
        if (mode == 3) {
            EXPECT_TRUE(text->enabled());
            EXPECT_EQ(text->text(), ChallengeFlips::progressText(1, goal.required_front_flips, 0,
                                                                 goal.required_back_flips));
        } else {
            EXPECT_FALSE(text->enabled());
        }
    }
}

} // namespace
