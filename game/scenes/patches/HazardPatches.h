#pragma once

#include "game/scenes/patches/PatchInfo.h"

namespace game {

/// Track patches built around the machines of the hazards folder: a hydraulic press, a crusher at the
/// end of the road, pulsing barrier gates, breakable boxes, falling blocks over a gap, road blockers
/// that sink as a car comes, swing gates, a timed bomb and a crash machine.
class HazardPatches {
public:
    /// Name of the moving part of a press, and of the crash machine's jaws.
    static constexpr const char* kPressHead = "PressHead";

    /// A press over the road; its trigger lies far enough ahead to stop in before the press.
    static PatchInfo press();
    /// A line a car finishes on, then a crusher that flattens it. Goes last, right before the finish.
    static PatchInfo crusherEnd();
    /// A gate that is solid, then open for a short window in every cycle.
    static PatchInfo pulseGate();
    /// A wall of crates across the road that bursts when a car drives through.
    static PatchInfo boxWall();
    /// A gap with blocks hanging above it that drop as a car jumps.
    static PatchInfo blockGap();
    /// Bollards across the road that sink as a car drives over a sensor ahead of them.
    static PatchInfo blockers();
    /// Two pairs of swing gates: one opens and closes behind each car, the other opens once.
    static PatchInfo swingGates();
    /// A bomb beside the road whose fuse a passing car lights.
    static PatchInfo bomb();
    /// A crash machine over the road that starts pumping as a car comes through.
    static PatchInfo crashMachine();
};

} // namespace game
