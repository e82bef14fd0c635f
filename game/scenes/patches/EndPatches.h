#pragma once

#include "game/scenes/patches/PatchInfo.h"

namespace game {

/// The two ends of every track: the start pad with the helicopter's landing marker, and the finish with
/// its gantry, fireworks and the "CompleteTag" trigger volume.
class EndPatches {
public:
    /// Names of the markers the track's attributes point at.
    static constexpr const char* kStart = "StartPosition";
    static constexpr const char* kLanding = "LandingPosition";
    static constexpr const char* kEnd = "EndPosition";
    static constexpr const char* kCamera = "CameraPosition";
    static constexpr const char* kFireworks = "Fireworks";
    static constexpr const char* kFinishTrigger = "FinishTrigger";
    /// Where the landing marker sits along the start pad, from the pad's centre.
    static constexpr float kLandingZ = -4.0f;

    /// The start pad: a helipad on the road, a start line and the start marker.
    static PatchInfo startPad();
    /// The finish: a chequered line under a gantry, the trigger, fireworks (off) and a run-off.
    static PatchInfo finish();
};

} // namespace game
