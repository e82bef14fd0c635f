#pragma once

#include "game/scenes/patches/PatchInfo.h"

namespace game {

/// The loop: the track carries a light patch with a placeholder, and the heavy loop piece is a template
/// of its own that the level's runtime generator puts in when the track is spawned.
class LoopPatches {
public:
    /// Template name of the loop piece, and so the name of its placeholder.
    static constexpr const char* kPieceName = "LoopPiece";
    /// Radius of the loop's driven surface.
    static constexpr float kRadius = 7.0f;
    /// Length of the easing curves that lead from the road into the circle and out again.
    static constexpr float kEasing = 8.0f;

    /// Height of the driven surface's top above the road.
    static float height();
    /// How far before (and after) the piece's origin the loop meets the road.
    static float reach();

    /// The patch: a straight with the placeholder where the loop stands.
    static PatchInfo placeholder();
    /// The loop piece: a full turn of road in the y-z plane, its top over its origin, with its gate.
    static PatchInfo piece();
};

} // namespace game
