#pragma once

#include "game/scenes/patches/PatchInfo.h"

namespace game {

/// The patches that throw, push, lift, shake or film the car: launch pads before gaps, boosters before
/// mega ramps, a fan over a gap, a rumble section, the rounded path with its lane markers and watched
/// centre, a bridge with its own view, fire throwers and a fireworks tower.
class LauncherPatches {
public:
    /// A launch pad on the approach to a wide river gap, with a flat landing beyond.
    static PatchInfo launchGap();
    /// A booster strip that sets the car going for the mega ramp after it.
    static PatchInfo booster();
    /// The long landing after a boosted mega ramp.
    static PatchInfo boostLanding();
    /// A kicker over a gap with a fan blowing the car up and on.
    static PatchInfo liftGap();
    /// Rumble strips under alternate wheels that rock the car.
    static PatchInfo shakeRoad();
    /// A run through a round arena: lane markers in and out, and the view watching its centre.
    static PatchInfo roundedPath();
    /// The bridge with a trigger that shows the bridge view as the car drives on.
    static PatchInfo cameraBridge();
    /// Fire throwers beside the road setting bonfires on the ground.
    static PatchInfo fireRoad();
    /// A fireworks tower that bursts while the car is near.
    static PatchInfo fireworks();
};

} // namespace game
