#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace app {

/// Figures of one run, printed as one JSON object by --report json.
struct RunReport {
    long long frames = 0;
    unsigned long long physicsSteps = 0;
    double simulatedSeconds = 0.0;
    double wallMs = 0.0;
    int exitCode = 0;
    std::string scene;
    /// A rig's own figures, when a rig ran instead of the game.
    nlohmann::json rig;
};

/// The report as one line of JSON.
std::string reportJson(const RunReport& r);

} // namespace app
