#pragma once

#include "game/scenes/patches/PatchInfo.h"

namespace game {

/// The flat and gently shaped road patches: straights, bumps and a bridge over water.
class RoadPatches {
public:
    /// A straight of `length` metres with a checkpoint slot in the middle.
    static PatchInfo straight(float length);
    /// `count` rounded humps of `height` metres, each 8 m long, between short flats.
    static PatchInfo bumps(int count, float height);
    /// A straight bridge of `length` metres on pillars over water, with railings and a checkpoint slot.
    static PatchInfo bridge(float length);
};

} // namespace game
