#include "game/scenes/characters/DriverChoice.h"

#include "game/data/GameEconomy.h"
#include "game/scenes/characters/DriverFigure.h"

namespace game {

std::size_t DriverChoice::playerLook(const GameEconomy& economy) {
    for (std::size_t i = 0; i < economy.characters.size(); ++i) {
        if (economy.characters[i].equipped) {
            return i % DriverFigure::kLookCount;
        }
    }
    return 0;
}

std::size_t DriverChoice::opponentLook(std::size_t playerLook) {
    // Half the set away: a clearly different suit and helmet.
    return (playerLook + DriverFigure::kLookCount / 2) % DriverFigure::kLookCount;
}

} // namespace game
