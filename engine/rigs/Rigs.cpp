/*
 * Maps rig names to their run functions; a new rig needs an entry in both names() and run().
 */
#include "engine/rigs/Rigs.h"

#include "engine/rigs/FlipRig.h"
#include "engine/rigs/RampRig.h"

namespace engine {

std::vector<std::string> Rigs::names() {
    return {"ramp", "flip"};
}

std::optional<nlohmann::json> Rigs::run(std::string_view name) {
    if (name == "ramp") {
        return RampRig::run();
    }
    if (name == "flip") {
        return FlipRig::run();
    }
    return std::nullopt;
}

} // namespace engine
