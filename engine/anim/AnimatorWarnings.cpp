/*
 * Keeps a set of keys already reported and logs only the first line for each.
 */
#include "engine/anim/AnimatorWarnings.h"

#include "engine/util/Log.h"

namespace engine {

void AnimatorWarnings::warn(const std::string& key, std::string_view line) {
    if (logged_.insert(key).second) {
        Log::error(line);
    }
}

} // namespace engine
