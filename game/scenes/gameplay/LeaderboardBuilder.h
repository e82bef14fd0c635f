#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class LeaderboardScript;

/// The end screens' four-row leaderboard beside their box.
class LeaderboardBuilder {
public:
    /// Builds the board under an end screen's panel; `levelComplete` picks the climbing kind.
    static LeaderboardScript& build(const engine::UiBuilder& panel, bool levelComplete);
};

} // namespace game
