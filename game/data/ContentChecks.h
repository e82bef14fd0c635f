#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

/// Reads one content file of the folder in full; the one-line fault, or nullopt when it is sound.
using ContentCheck = std::function<std::optional<std::string>(const std::string& contentDir)>;

/// Adds a check that runs before the game starts, so a fault in that file stops it with exit code 3
/// and its one line instead of failing later. Call it from a static initialiser in the loader's own
/// file:
///
///     const bool kChecked = game::addContentCheck([](const std::string& dir) {
///         Chests chests;
///         return Chests::read(dir + "/chests.json", chests);
///     });
bool addContentCheck(ContentCheck check);
/// Runs every check added, in order; the first fault, or nullopt.
std::optional<std::string> checkContent(const std::string& contentDir);

} // namespace game
