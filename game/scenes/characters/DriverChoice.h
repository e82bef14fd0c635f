#pragma once

#include <cstddef>

namespace game {

class GameEconomy;

/// Which driver figure sits in which car: the player's is the one equipped in the character shop, the
/// opponent's always another, so the two cars never carry the same driver.
class DriverChoice {
public:
    /// The look of the equipped character, or the first when none is equipped.
    static std::size_t playerLook(const GameEconomy& economy);
    static std::size_t opponentLook(std::size_t playerLook);
};

} // namespace game
