#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The level descriptions of content/levels.json: entry N describes the track of level N.
class LevelDescriptions {
public:
    /// Number of levels a mode has, plus the tutorial level 0.
    static constexpr int kLevelCount = 31;

    /// Reads the descriptions in `path` into `out`; on any fault the one-line message, `out` untouched.
    static std::optional<std::string> read(const std::string& path, std::vector<std::string>& out);
    /// The same from text in memory; `sourceName` stands for the file in messages.
    static std::optional<std::string> parse(std::string_view text, std::string_view sourceName,
                                            std::vector<std::string>& out);
    /// The descriptions in `path`; empty (with one error line) when the file is missing or malformed.
    static std::vector<std::string> load(const std::string& path);
    /// The descriptions of the content folder in use.
    static const std::vector<std::string>& shared();
};

} // namespace game
