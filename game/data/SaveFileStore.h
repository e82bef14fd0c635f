#pragma once

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>

namespace game {

/// Reads and writes the XML save file so that a crash or power loss never leaves it half written: the new
/// text goes to a temporary file that is flushed to disk and then renamed over the old one, and the
/// previous version is kept as "<file>.bak".
class SaveFileStore {
public:
    /// Parses `path`; nullopt when it is missing or does not parse.
    static std::optional<pugi::xml_document> read(const std::string& path);
    /// Writes `doc` in the standard indented form; false (logged) on failure, with the old file intact.
    static bool write(const std::string& path, const pugi::xml_document& doc);
    /// The document as the file holds it.
    static std::string text(const pugi::xml_document& doc);
    /// Moves an unreadable file aside as "<file>.corrupt" (numbered when one exists); returns the new name.
    static std::string keepAside(const std::string& path);
    /// Puts the backup back in place of the main file; false when there is no readable backup.
    static bool restoreBackup(const std::string& path);
    static std::string backupPath(const std::string& path) { return path + ".bak"; }
};

} // namespace game
