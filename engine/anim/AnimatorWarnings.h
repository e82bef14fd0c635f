#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

/// Logs each distinct data problem of one animator once, so a bad name used every frame costs one line.
class AnimatorWarnings {
public:
    /// Logs `line` as an error unless a line under `key` was logged before.
    void warn(const std::string& key, std::string_view line);
    /// Forgets what was logged (a new controller brings new names).
    void clear() { logged_.clear(); }

private:
    std::set<std::string> logged_;
};

} // namespace engine
