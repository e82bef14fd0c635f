#pragma once

namespace engine {
class UiBuilder;
}

namespace game {

class LeaderboardScript;

/// The end screens' four-row leaderboard beside their box.
class LeaderboardBuilder {
public:
    /// Builds the board beside an end screen's box; `levelComplete` picks the climbing kind.
    static LeaderboardScript& build(const engine::UiBuilder& box, bool levelComplete);
};

} // namespace game
