/*
 * Supplies the engine's version text as a constant string literal.
 */
#include "engine/core/Version.h"

namespace engine {
const char* versionText() { return "0.1"; }
} // namespace engine
