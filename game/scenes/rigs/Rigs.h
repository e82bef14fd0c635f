#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The tuning and checking rigs by name, for `--rig NAME`.
class Rigs {
public:
    /// Names of every rig.
    static std::vector<std::string> names();
    /// Runs the named rig (in an engine of its own; none may be running) and returns its report, or
    /// nothing for an unknown name.
    static std::optional<nlohmann::json> run(std::string_view name);
};

} // namespace game
