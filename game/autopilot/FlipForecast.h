#pragma once

#include "game/vehicle/FlipMarks.h"

#include <array>

namespace game {

class Player_FlipCount;

/// What the flip counter will make of a turn: its quarter zones ring the car top (1), front (2),
/// bottom (3) and back (4), and its marks carry over from earlier flights and loops, so the same turn
/// can count as a front flip, a back flip or nothing.
struct FlipForecast {
    int front = 0;
    int back = 0;
    FlipMarks marks;
    /// Which zones are switched on.
    std::array<bool, 4> on{true, true, true, true};

    /// The counter as it stands.
    static FlipForecast of(const Player_FlipCount& counter);
    /// This state after the sensor turns `degrees` (positive drops the nose) from `from` degrees nose
    /// down; `front` and `back` add the flips counted on the way.
    FlipForecast turned(float from, float degrees) const;
    /// The way to turn a whole flip from `pitch` degrees nose up to level so that a flip labelled
    /// `front` is counted: +1 lifts the nose, -1 drops it. If neither does it in this flight, the one
    /// after which the next flight can.
    int direction(bool front, float pitch) const;
    /// The way a whole flip from `pitch` counts one labelled `front` in this flight; 0 if neither.
    int directNow(bool front, float pitch) const;
};

} // namespace game
