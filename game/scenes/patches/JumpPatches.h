#pragma once

#include "game/scenes/patches/PatchInfo.h"

#include <string>

namespace game {

/// The patches that throw the car into the air or catch it: ramps, mega ramps, landing slopes and gaps.
class JumpPatches {
public:
    /// A short run-in, then a striped slope of `degrees` over `length` metres ending in a sheer lip.
    static PatchInfo ramp(std::string name, float degrees, float length);
    /// A raised landing: a wall of `drop` metres, then a slope down to the road over `length` metres.
    static PatchInfo landing(std::string name, float drop, float length);
    /// A take-off ramp of `degrees`, an open gap of `gap` metres over water and a landing slope.
    static PatchInfo gap(std::string name, float degrees, float gap);
};

} // namespace game
