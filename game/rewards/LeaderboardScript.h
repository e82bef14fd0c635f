#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Text;
class UiImage;
} // namespace engine

namespace game {

/// One row of the end screens' leaderboard.
struct PlayerDetails {
    /// The row's backing image: it carries the row's position and colour.
    engine::Ref<engine::UiImage> MainParent;
    engine::Ref<engine::UiImage> PlayerFlag;
    engine::Ref<engine::Text> PlayerRank;
    engine::Ref<engine::Text> PlayerName;
};

/// The four-row local leaderboard of an end screen: generated rivals around the player, whose row
/// climbs after a completion and drops after a failure each time the panel shows.
class LeaderboardScript : public engine::Component {
public:
    static constexpr std::int32_t kStartRank = 67;
    /// From this rank on a failure no longer drops the player.
    static constexpr std::int32_t kLowestFallingRank = 98;

    std::vector<std::shared_ptr<engine::Sprite>> FlagSprites;
    /// Names of the rival rows.
    std::vector<std::string> PlayerNames;
    /// The rows, top first.
    std::vector<PlayerDetails> Players;
    /// True on the completion screen (the player climbs), false on the failure screen.
    bool LevelComplete = false;
    /// The player's row, 0 at the top.
    std::int32_t PlayerPosition = 0;
    std::int32_t PlayerRank = kStartRank;

    void OnEnable() override;

    /// False while the rows are still changing places.
    bool settled() const { return settled_; }

    /// The stored rank ("Rank"), the start rank when none is stored yet.
    static std::int32_t storedRank();

private:
    engine::Routine animate();
    void fillRows();
    void swapWith(std::size_t row);
    void setRankText(std::size_t row, std::int32_t rank);

    std::vector<engine::Vector2> homes_;
    bool settled_ = true;
};

} // namespace game
