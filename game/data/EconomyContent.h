#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameEconomy;

/// Reads the authored economy (JSON) into `out`. On any fault returns one message naming the file, the
/// line and the field, and leaves `out` untouched: the game never runs on half-read data.
std::optional<std::string> loadEconomyContent(const std::string& path, GameEconomy& out);
/// Folder of the authored content: the one given to useContentDir (--content-dir), else
/// $STUNTCAR_CONTENT when set, else the content folder of the source tree. Every content file is read
/// from here.
std::string defaultContentDir();
/// Makes every later content read use `dir`; empty goes back to the default.
void useContentDir(const std::string& dir);
/// The same from text already in memory; `sourceName` is used in messages.
std::optional<std::string> parseEconomyContent(std::string_view text, std::string_view sourceName,
                                               GameEconomy& out);

} // namespace game
