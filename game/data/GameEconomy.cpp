/*
 * Creates the one economy object inside shared() on its first call.
 */
#include "game/data/GameEconomy.h"

namespace game {

GameEconomy& GameEconomy::shared() {
    static GameEconomy economy;
    return economy;
}

} // namespace game
