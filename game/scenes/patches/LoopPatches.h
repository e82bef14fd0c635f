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

    /// The patch: a straight with the placeholder where the loop stands.
    static PatchInfo placeholder();
    /// The loop piece: a full circle of road in the y-z plane starting at its origin, with its gate.
    static PatchInfo piece();
};

} // namespace game
