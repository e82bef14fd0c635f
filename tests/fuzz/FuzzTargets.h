#pragma once

#include <string_view>
#include <vector>

namespace fuzz {

/// One entry point of outside input: it must take any bytes without crashing, hanging or throwing.
struct Target {
    const char* name;
    void (*run)(std::string_view input);
};

/// The targets of the files the game reads: "save", "economy", "levels" and "ads".
const std::vector<Target>& fileTargets();
/// The command line's target, "cmdline" (it needs the whole game to link).
Target commandLineTarget();
/// The target of that name in `among`, or null.
const Target* findTarget(const std::vector<Target>& among, std::string_view name);

} // namespace fuzz
