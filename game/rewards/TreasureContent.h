#pragma once

#include "game/rewards/CardsConfig.h"
#include "game/rewards/TreasureChest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The authored chests and card numbers (content/treasure.json).
struct TreasureContent {
    /// Common, Rare and Epic, in kind order (kind 1 is element 0).
    std::vector<TreasureChest> chests;
    CardsConfig cards;

    /// The content the game runs on.
    static TreasureContent& shared();
    /// The chest of stored kind 1 to 3, or null for any other.
    const TreasureChest* chest(int kind) const;
};

/// Reads the chests and cards into `out`. On any fault returns one message naming the file, the line
/// and the field, and leaves `out` untouched.
std::optional<std::string> loadTreasureContent(const std::string& path, TreasureContent& out);
/// The same from text in memory; `sourceName` is used in messages.
std::optional<std::string> parseTreasureContent(std::string_view text, std::string_view sourceName,
                                                TreasureContent& out);

} // namespace game
