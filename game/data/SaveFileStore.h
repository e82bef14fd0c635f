#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace game {

/// Reads and writes the XML save file so that a crash or power loss never leaves it half written: the new
/// text goes to a temporary file of its own that is synced and then renamed over the old one. Every disk
/// step goes through engine::FileOps so that tests can stop the process at any of them.
class SaveFileStore {
public:
    /// Larger files are not a save this game wrote (a few hundred elements) and are never read whole.
    static constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;

    /// The text of a regular file no larger than kMaxBytes; nullopt when missing, a link, too large or
    /// unreadable.
    static std::optional<std::string> readText(const std::string& path);
    /// Parses save text; nullopt when it is not XML with a root element.
    static std::optional<pugi::xml_document> parse(const std::string& text);
    /// readText, then parse.
    static std::optional<pugi::xml_document> read(const std::string& path);
    /// Writes `doc` in the standard indented form. With `backUpCurrent`, the file now in place becomes
    /// "<file>.bak" first (the caller has checked it). False (logged) on failure, with the old file intact.
    static bool write(const std::string& path, const pugi::xml_document& doc, bool backUpCurrent);
    /// Writes text the same way, without a backup.
    static bool writeText(const std::string& path, const std::string& text);
    /// The document as the file holds it.
    static std::string text(const pugi::xml_document& doc);
    /// Moves a file that cannot be used aside as "<file>.corrupt", "<file>.corrupt2", ..., never over an
    /// existing one; returns the new name, nullopt (logged) when it could not be moved.
    static std::optional<std::string> keepAside(const std::string& path);
    /// Makes `to` hold what `from` holds now, appearing whole or not at all.
    static bool copyOver(const std::string& from, const std::string& to);

    static std::string backupPath(const std::string& path) { return path + ".bak"; }
    /// The save as the previous launch left it.
    static std::string previousPath(const std::string& path) { return path + ".prev"; }
};

} // namespace game
