#include "app/Report.h"

#include <nlohmann/json.hpp>

namespace app {

std::string reportJson(const RunReport& r) {
    nlohmann::json j;
    j["frames"] = r.frames;
    j["physics_steps"] = r.physicsSteps;
    j["simulated_seconds"] = r.simulatedSeconds;
    j["wall_ms"] = r.wallMs;
    j["exit"] = r.exitCode;
    j["scene"] = r.scene;
    if (!r.rig.is_null()) {
        j["rig"] = r.rig;
    }
    return j.dump();
}

} // namespace app
