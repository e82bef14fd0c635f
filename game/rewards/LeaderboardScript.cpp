/*
 * Shows the player's rank among random rivals and animates the climb after a win or the drop after
 * a failure. OnEnable picks the player's row, puts the rows back in place and fills them, then
 * animate swaps the player past one rival at a time and stores each new rank. PlayerPosition stays
 * the player's index in Players throughout the animation; the rows' heights and rank texts change,
 * not the list.
 */
#include "game/rewards/LeaderboardScript.h"

#include "engine/core/Entity.h"
#include "engine/platform/Preferences.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kSwapSeconds = 0.5f;
// Below this rank a failure drops the player from a random row near the top, else from the top one.
constexpr std::int32_t kRandomFallRank = 94;
const engine::Color kWin = engine::Color::fromHex(0x53D45AFF);
const engine::Color kLoss = engine::Color::fromHex(0xF0534AFF);

engine::Preferences& prefs() {
    return engine::Preferences::current();
}

engine::UiRect* rectOf(const PlayerDetails& row) {
    engine::UiImage* img = row.MainParent.get();
    return img ? img->entity().getComponent<engine::UiRect>() : nullptr;
}

// A random element, repeats possible, or null for an empty pool. The upper bound of range is
// exclusive, so size() never comes up as an index.
template <typename T>
const T* pick(const std::vector<T>& pool) {
    if (pool.empty()) {
        return nullptr;
    }
    return &pool[static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(pool.size())))];
}
} // namespace

std::int32_t LeaderboardScript::storedRank() {
    return std::max(1, prefs().getInt("Rank", kStartRank));
}

void LeaderboardScript::OnEnable() {
    if (!prefs().hasKey("Rank")) {
        prefs().setInt("Rank", kStartRank);
    }
    PlayerRank = storedRank();
    const auto rows = static_cast<std::int32_t>(Players.size());
    if (rows == 0) {
        return;
    }
    if (LevelComplete) {
        // A win needs a row above to climb into, so the draw leaves out row 0. Within the table's
        // length the row matches the rank: rank 3 sits in row 2 and the top row shows 1.
        PlayerPosition = PlayerRank > rows ? engine::Random::global().range(1, rows) : PlayerRank - 1;
    } else {
        // Never a row whose rival would rank above first place.
        PlayerPosition = PlayerRank <= kRandomFallRank ? engine::Random::global().range(0, rows - 1) : 0;
        // Rank 2 may sit no lower than row 1, which makes the top row 2 - 1 = 1.
        PlayerPosition = std::min(PlayerPosition, PlayerRank - 1);
    }
    PlayerPosition = std::clamp(PlayerPosition, 0, rows - 1);
    // The home positions are measured on the first showing, before a swap has moved the rows;
    // later showings restore them, since animate leaves the rows in swapped places.
    if (homes_.size() != Players.size()) {
        homes_.clear();
        for (const PlayerDetails& row : Players) {
            const engine::UiRect* rt = rectOf(row);
            homes_.push_back(rt ? rt->anchoredPosition() : engine::Vector2{});
        }
    }
    for (std::size_t j = 0; j < Players.size(); ++j) {
        if (engine::UiRect* rt = rectOf(Players[j])) {
            // A tween left from the last showing would otherwise pull the row away from its home
            // again.
            engine::TweenManager::current().kill(&rt->entity());
            rt->setAnchoredPosition(homes_[j]);
        }
    }
    fillRows();
    engine::Log::info("Leaderboard: rank " + std::to_string(PlayerRank) + " in row " +
                      std::to_string(PlayerPosition));
    // First place cannot climb, and kLowestFallingRank or worse cannot drop, so these count as
    // settled at once.
    const bool moves = LevelComplete ? PlayerRank > 1 : PlayerRank < kLowestFallingRank;
    settled_ = !moves;
    if (moves) {
        startRoutine(animate());
    }
}

void LeaderboardScript::fillRows() {
    // Every row is numbered from the top one, so the ranks read in order with the player's among them.
    const std::int32_t top = PlayerRank - PlayerPosition;
    for (std::size_t j = 0; j < Players.size(); ++j) {
        const PlayerDetails& row = Players[j];
        if (engine::UiImage* flag = row.PlayerFlag.get()) {
            if (const auto* sprite = pick(FlagSprites)) {
                flag->sprite = *sprite;
            }
        }
        if (engine::Text* name = row.PlayerName.get()) {
            const std::string* rival = pick(PlayerNames);
            name->setText(rival ? *rival : std::string());
        }
        setRankText(j, top + static_cast<std::int32_t>(j));
        if (engine::UiImage* img = row.MainParent.get()) {
            img->color = engine::Color::white();
        }
    }
    // The player's row is filled last, over the random rival drawn for it above.
    const PlayerDetails& me = Players[static_cast<std::size_t>(PlayerPosition)];
    const auto flag = static_cast<std::size_t>(std::max(0, prefs().getInt("Flag", 0)));
    if (engine::UiImage* img = me.PlayerFlag.get(); img && flag < FlagSprites.size()) {
        img->sprite = FlagSprites[flag];
    }
    if (engine::Text* name = me.PlayerName.get()) {
        name->setText(prefs().getString("Name", ""));
    }
    setRankText(static_cast<std::size_t>(PlayerPosition), PlayerRank);
    if (engine::UiImage* img = me.MainParent.get()) {
        img->color = LevelComplete ? kWin : kLoss;
    }
}

void LeaderboardScript::setRankText(std::size_t row, std::int32_t rank) {
    if (engine::Text* t = Players[row].PlayerRank.get()) {
        t->setText(std::to_string(rank) + " -");
    }
}

// Trades the heights of the player's row and another over kSwapSeconds. It starts from where the
// rows stand now, so the previous swap has to be finished; animate waits that long between calls.
void LeaderboardScript::swapWith(std::size_t row) {
    engine::UiRect* me = rectOf(Players[static_cast<std::size_t>(PlayerPosition)]);
    engine::UiRect* other = rectOf(Players[row]);
    if (!me || !other) {
        return;
    }
    const float myY = me->anchoredPosition().y;
    engine::tweens::anchorPosY(*me, other->anchoredPosition().y, kSwapSeconds).unscaled();
    engine::tweens::anchorPosY(*other, myY, kSwapSeconds).unscaled();
}

engine::Routine LeaderboardScript::animate() {
    const std::int32_t from = PlayerRank;
    co_await engine::WaitForSecondsRealtime(1.0f);
    const int step = LevelComplete ? -1 : 1;
    const auto last = static_cast<int>(Players.size()) - 1;
    // A win from row 2 at rank 7 passes rows 1 and 0 and ends at rank 5.
    for (int i = PlayerPosition + step; i >= 0 && i <= last; i += step) {
        swapWith(static_cast<std::size_t>(i));
        co_await engine::WaitForSecondsRealtime(kSwapSeconds);
        // The passed rival takes the player's old rank, so this must come before PlayerRank
        // changes.
        setRankText(static_cast<std::size_t>(i), PlayerRank);
        PlayerRank += step;
        setRankText(static_cast<std::size_t>(PlayerPosition), PlayerRank);
        // Kept at every place won or lost, so leaving the screen mid-way loses none of them.
        prefs().setInt("Rank", PlayerRank);
    }
    prefs().setInt("Rank", PlayerRank);
    engine::Log::info("Leaderboard: rank " + std::to_string(from) + " -> " + std::to_string(PlayerRank));
    settled_ = true;
}

} // namespace game
