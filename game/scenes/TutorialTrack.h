#pragma once

#include "engine/core/Prefab.h"

namespace game {

/// The track templates that teach: the tutorial level's trigger points and the rotate hint of the
/// first levels, placed on the patches of a built track.
class TutorialTrack {
public:
    /// The tutorial level's track with a trigger point for each tutorial step: the start, the brake
    /// before the bumps, full speed before the ramp, both rotate buttons over the jump.
    static engine::Prefab tutorial(engine::Prefab track);
    /// The track with a rotate hint over the lip of its first ramp.
    static engine::Prefab withRotateHint(engine::Prefab track);
};

} // namespace game
