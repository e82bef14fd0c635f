#pragma once

namespace game {

/// Whether the gameplay scene plays a bonus level: one of four coin tracks, offered on the completion
/// screen of every fifth Arcade level. The bonus run lasts until the player leaves it for the next
/// Arcade level or the menu; a restart or a revive plays the same bonus level again.
class BonusLevelRun {
public:
    /// Every this many Arcade levels a completion offers a bonus level.
    static constexpr int kEvery = 5;
    /// Bonus levels there are; the stored bonus number cycles through them.
    static constexpr int kCount = 4;

    /// The gameplay scene loads the bonus level instead of the selected level.
    static inline bool active = false;

    /// True when completing `level` of `mode` (1 Arcade) offers a bonus level.
    static bool offeredAfter(int mode, int level);

    static void resetClassState() { active = false; }
};

} // namespace game
