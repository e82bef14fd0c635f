/*
 * Runs the end screen's leaderboard in a scene of its own and checks where the stored rank ends up
 * and how the rows stand afterwards. The rank and name go into the preferences first; then the
 * board is built under an inactive panel, shown, and left to play its climb or fall while time is
 * simulated. The rows are then read by their height on screen and compared with the stored rank.
 */
#include "game/rewards/LeaderboardScript.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/gameplay/LeaderboardBuilder.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::LeaderboardScript;

// The end screen's real board under a hidden panel, shown once the stored rank is set.
class LeaderboardScriptTest : public testing_support::DataFixture {
protected:
    LeaderboardScript& show(bool complete, int rank) {
        // A rank of 0 stores nothing, which is how a test asks for a player without a rank.
        if (rank > 0) {
            prefs().setInt("Rank", rank);
        }
        prefs().setString("Name", "Ann");
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder panel = canvas.child("Panel");
        panel.stretch();
        // The panel stays off until the builder is done, so the board first comes up complete and
        // with its preferences in place.
        panel.go().setActive(false);
        LeaderboardScript& board = game::LeaderboardBuilder::build(panel, complete);
        panel.go().setActive(true);
        return board;
    }

    // The rank texts from the top row down, and the player's place among them.
    struct Standing {
        std::vector<int> ranks;
        std::vector<std::string> names;
        int playerRow = -1;
    };
    static Standing standing(const LeaderboardScript& board) {
        std::vector<const game::PlayerDetails*> rows;
        for (const auto& p : board.Players) {
            rows.push_back(&p);
        }
        const auto y = [](const game::PlayerDetails* p) {
            return p->MainParent->entity().getComponent<engine::UiRect>()->anchoredPosition().y;
        };
        // The order of Players does not tell who stands where once rows have swapped, so the rows
        // are sorted by height, the greatest y first.
        std::sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return y(a) > y(b); });
        Standing s;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            s.ranks.push_back(std::stoi(rows[i]->PlayerRank->text()));
            s.names.push_back(rows[i]->PlayerName->text());
            // The player's row is recognised by a tint other than white. If no row has one,
            // playerRow stays at -1.
            if (rows[i]->MainParent->color != engine::Color::white()) {
                s.playerRow = static_cast<int>(i);
            }
        }
        return s;
    }
};

// A win climbs and a loss drops by one to three places: 67 may end at 64 to 66, and 50 at 51 to
// 53. Near the ends the result is fixed: 3 climbs to 1, a winner at 1 stays, a loser at 1 falls to
// 4, and 96 and 97 lose exactly three. From 98 down a loss changes nothing.
TEST_F(LeaderboardScriptTest, RankMovesByTheRowsPassed) {
    struct Case {
        bool complete;
        int rank;
        int lowest; // the rank afterwards lies in [lowest, highest]
        int highest;
    };
    for (const Case c :
         {Case{true, 67, 64, 66}, Case{true, 3, 1, 1}, Case{true, 2, 1, 1}, Case{true, 1, 1, 1},
          Case{true, 5, 2, 4}, Case{false, 96, 99, 99}, Case{false, 97, 100, 100}, Case{false, 98, 98, 98},
          Case{false, 120, 120, 120}, Case{false, 50, 51, 53}, Case{false, 1, 4, 4}}) {
        LeaderboardScript& board = show(c.complete, c.rank);
        simulate(4.0);
        EXPECT_TRUE(board.settled());
        const int after = prefs().getInt("Rank", 0);
        EXPECT_GE(after, c.lowest) << c.complete << " " << c.rank;
        EXPECT_LE(after, c.highest) << c.complete << " " << c.rank;
        const Standing s = standing(board);
        for (std::size_t i = 1; i < s.ranks.size(); ++i) {
            EXPECT_EQ(s.ranks[i], s.ranks[i - 1] + 1) << c.complete << " " << c.rank;
        }
        ASSERT_GE(s.playerRow, 0);
        EXPECT_EQ(s.ranks[static_cast<std::size_t>(s.playerRow)], after);
        EXPECT_EQ(s.names[static_cast<std::size_t>(s.playerRow)], "Ann");
        // A player who has not moved has no set row here, so the row is checked only after a move:
        // the top one for a win, row 3 for a loss. Falling from 1 to 4 thus leaves ranks 1, 2 and
        // 3 above.
        const bool moved = c.complete ? c.rank > 1 : c.rank < LeaderboardScript::kLowestFallingRank;
        if (moved) {
            EXPECT_EQ(s.playerRow, c.complete ? 0 : 3) << c.rank;
        }
        // Each call of show() adds another canvas to the same scene, so this board is removed
        // before the next case builds its own.
        engine::destroy(board.entity().parent()->parent());
        step();
    }
}

TEST_F(LeaderboardScriptTest, ANewPlayerStartsAtSixtySevenAndTheRankIsKeptAtEveryPlace) {
    LeaderboardScript& board = show(true, 0);
    step();
    EXPECT_EQ(prefs().getInt("Rank", 0), 67);
    EXPECT_FALSE(board.settled());
    // One second of waiting and one swap: the first place won is stored already.
    simulate(1.6);
    EXPECT_EQ(prefs().getInt("Rank", 0), 66);
}

TEST_F(LeaderboardScriptTest, EmptyPoolsLeaveTheRivalsBlank) {
    LeaderboardScript& board = show(false, 40);
    // The board has already come up once with full pools. It is switched off, emptied and switched
    // on again so that it fills its rows from the empty pools.
    board.entity().setActive(false);
    board.PlayerNames.clear();
    board.FlagSprites.clear();
    board.entity().setActive(true);
    simulate(4.0);
    const Standing s = standing(board);
    for (std::size_t i = 0; i < s.names.size(); ++i) {
        EXPECT_EQ(s.names[i], static_cast<int>(i) == s.playerRow ? "Ann" : "");
    }
}

} // namespace
