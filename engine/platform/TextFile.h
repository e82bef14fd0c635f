#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file text reads and crash-safe writes, the base of the save files.
namespace engine {

/// Runs between writing the temporary file and renaming it into place; returning false fails the write.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& temporaryPath)>;

/// The file's whole contents; nullopt when it is missing, or (with an error line) unreadable.
std::optional<std::string> readTextFile(const std::filesystem::path& path);
/// Replaces the file so that it holds either the old or the new text even after a crash: writes a new
/// temporary file of a unique name beside it (see uniqueTemporaryPath), syncs it and renames it over,
/// all through FileOps::current(). False with an error line on failure.
bool writeTextFileAtomic(const std::filesystem::path& path, std::string_view text);
/// Installs a hook for tests to fail writes just before the rename; an empty hook removes it.
void setAtomicWriteHook(AtomicWriteHook hook);

} // namespace engine
