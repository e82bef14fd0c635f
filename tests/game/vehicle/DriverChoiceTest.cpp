/*
 * Checks that the player's look index follows the equipped entry in the economy's character list,
 * and that the opponent's look, worked out from the player's, is a different valid index.
 */
#include "game/scenes/characters/DriverChoice.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/characters/DriverFigure.h"

#include <gtest/gtest.h>

namespace {

// The player's car carries the driver equipped in the shop, the opponent's always another one.
TEST(DriverChoiceTest, ThePlayerDrivesTheEquippedCharacterAndTheOpponentAnother) {
    struct Case {
        int equipped; // -1: none
        std::size_t player;
    };
    // With nothing equipped the player falls back to look 0. The list has kLookCount entries, so
    // index 9 needs at least ten looks.
    const Case cases[] = {{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipped);
        game::GameEconomy economy;
        economy.characters.resize(game::DriverFigure::kLookCount);
        if (c.equipped >= 0) {
            economy.characters[static_cast<std::size_t>(c.equipped)].equipped = true;
        }
        const std::size_t player = game::DriverChoice::playerLook(economy);
        EXPECT_EQ(player, c.player);
        const std::size_t opponent = game::DriverChoice::opponentLook(player);
        EXPECT_NE(opponent, player);
        EXPECT_LT(opponent, game::DriverFigure::kLookCount);
    }
}

} // namespace
