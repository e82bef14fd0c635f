#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace game {

/// Puts checkpoints along a track: patches G, 2G + 1, 3G + 2, ... (gap G) that carry an
/// "ATV_checkpoint" marker get a copy of the checkpoint template there, as long as the road ahead of the
/// marker leaves a revived car its run-up to the next stunt (StuntRunUp). Where it does not, the
/// checkpoint moves back along level road just far enough, or else to the nearest marker up to the next
/// pick that leaves the run-up; failing both, that stretch has none.
class CheckpointMaker {
public:
    /// Name of the marker a patch offers a checkpoint on.
    static constexpr const char* kSlot = "ATV_checkpoint";

    /// The checkpoint: a trigger volume under an arch of flags, with its `checkpoint` component and chime.
    static engine::Prefab checkpointTemplate();
    /// Places checkpoints over the children of `track`; returns the indexes of the patches that got one.
    static std::vector<int> place(engine::Entity& track, int gap);
};

} // namespace game
