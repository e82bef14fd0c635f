#pragma once

#include "game/scenes/patches/PatchSpec.h"

namespace game {

/// The flat and gently shaped road patches: straights, bumps and a bridge over water.
class RoadPatches {
public:
    /// A straight of `length` metres with a checkpoint slot in the middle.
    static PatchSpec straight(float length);
    /// `count` rounded humps of `height` metres, each 8 m long, between short flats.
    static PatchSpec bumps(int count, float height);
    /// A straight bridge of `length` metres on pillars over water, with railings and a checkpoint slot.
    static PatchSpec bridge(float length);
};

} // namespace game
