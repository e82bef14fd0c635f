/*
 * Drives one jump to its end or to the time limit and returns what the JumpWatch gathered.
 */
#include "game/scenes/rigs/RampRig.h"

#include "engine/core/Engine.h"
#include "game/scenes/rigs/JumpWatch.h"
#include "game/scenes/rigs/RigRun.h"

namespace game {

using namespace engine;

nlohmann::json RampRig::run() {
    const RigTrack track;
    RigRun rig(track);
    JumpWatch watch;
    while (!watch.finished() && rig.seconds() < kMaxSeconds) {
        // Step first, then observe, so that each step's result is counted once; after a timeout
        // the figures so far are still reported.
        rig.step();
        watch.observe(rig, RigRun::kFrameSeconds);
    }
    return {{"max_height", watch.maxHeight()}, {"airborne_seconds", watch.airborneSeconds()},
            {"landed", watch.landed()},        {"top_speed_kmh", watch.topSpeedKmh()},
            {"seconds", rig.seconds()},        {"physics_steps", rig.engine().physicsSteps()}};
}

} // namespace game
