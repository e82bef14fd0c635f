#pragma once

namespace engine {
/// Engine version text shown by --help.
const char* versionText();
} // namespace engine
