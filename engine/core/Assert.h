#pragma once

#include <string_view>

namespace engine {
/// Reports a broken programmer assumption and aborts; bad data never reaches here.
[[noreturn]] void assertFailed(std::string_view condition, std::string_view why, const char* file, int line);
} // namespace engine

/// Checks a programmer assumption; failing it is a bug, not a data error.
#define ENGINE_ASSERT(cond, why)                                                                             \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            ::engine::assertFailed(#cond, why, __FILE__, __LINE__);                                          \
        }                                                                                                    \
    } while (false)
