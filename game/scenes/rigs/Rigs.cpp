/*
 * Maps a rig's name to the function that runs it and passes its report back.
 */
#include "game/scenes/rigs/Rigs.h"

#include "game/scenes/rigs/FlipRig.h"
#include "game/scenes/rigs/RagdollRig.h"
#include "game/scenes/rigs/RampRig.h"
#include "game/scenes/rigs/RunUpRig.h"

namespace game {

// A new rig needs its name here and a branch in run(); a name without a branch yields nullopt.
std::vector<std::string> Rigs::names() {
    return {"ramp", "flip", "ragdoll", "runup"};
}

std::optional<nlohmann::json> Rigs::run(std::string_view name) {
    if (name == "ramp") {
        return RampRig::run();
    }
    if (name == "flip") {
        return FlipRig::run();
    }
    if (name == "ragdoll") {
        return RagdollRig::run();
    }
    if (name == "runup") {
        return RunUpRig::run();
    }
    return std::nullopt;
}

} // namespace game
