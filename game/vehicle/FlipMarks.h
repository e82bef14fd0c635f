#pragma once

#include <array>

namespace game {

/// Which label the next full flip gets.
enum class BackOrFront { backFlip = 0, frontFlip = 1 };

/// The flip counter's quarter marks and pending label, stepped zone by zone; kept apart from the
/// counter so the autopilot can work out what a turn will count before turning it.
struct FlipMarks {
    std::array<bool, 4> quarters{};
    BackOrFront label = BackOrFront::backFlip;

    /// Quarter zone `zone` (1 to 4) was entered. True once all four quarters are marked; the caller
    /// counts the flip and clears the marks.
    bool enter(int zone);
    bool full() const { return quarters[0] && quarters[1] && quarters[2] && quarters[3]; }
};

} // namespace game
