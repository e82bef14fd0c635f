#pragma once

#include <string_view>
#include <vector>

namespace fuzz {

/// One entry point of outside input: it must take any bytes without crashing, hanging or throwing.
struct Target {
    const char* name;
    void (*run)(std::string_view input);
};

/// Every target: "save", "economy", "levels", "ads" and "cmdline".
const std::vector<Target>& targets();
/// The target of that name, or null.
const Target* findTarget(std::string_view name);

} // namespace fuzz
