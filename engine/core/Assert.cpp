/*
 * Prints the failed condition, its reason and its place to stderr, then aborts.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
void assertFailed(std::string_view condition, std::string_view why, const char* file, int line) {
    // A string_view need not end in a null, so lengths are passed.
    std::fprintf(stderr, "Assertion failed: %.*s (%.*s) at %s:%d\n", static_cast<int>(condition.size()),
                 condition.data(), static_cast<int>(why.size()), why.data(), file, line);
    std::abort();
}
} // namespace engine
