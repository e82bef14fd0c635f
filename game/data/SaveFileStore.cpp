/*
 * Keeps the save file recoverable by holding a main file and a backup of the version before it. A
 * write first turns the current file into the backup, then replaces the main file. When the main
 * file cannot be read, keepAside frees its name and restoreBackup refills it.
 */
#include "game/data/SaveFileStore.h"

#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

std::optional<pugi::xml_document> SaveFileStore::read(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    pugi::xml_document doc;
    // A file that parses but has no root element counts as unreadable too.
    if (!doc.load_file(path.c_str()) || !doc.document_element()) {
        return std::nullopt;
    }
    return doc;
}

std::string SaveFileStore::text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool SaveFileStore::write(const std::string& path, const pugi::xml_document& doc) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        // A hard link costs no copy; the rename makes the new backup appear whole or not at all.
        const std::string bak = backupPath(path);
        const std::string bakTmp = bak + ".tmp";
        // A leftover from an interrupted run would make the hard link fail, so it is removed
        // first.
        fs::remove(bakTmp, ec);
        fs::create_hard_link(path, bakTmp, ec);
        // Some file systems have no hard links; a plain copy then does the job.
        if (ec) {
            ec.clear();
            fs::copy_file(path, bakTmp, fs::copy_options::overwrite_existing, ec);
        }
        if (!ec) {
            fs::rename(bakTmp, bak, ec);
        }
        // A failed backup is only logged, and the new progress is still written.
        if (ec) {
            engine::Log::error("Save file backup failed: " + ec.message());
        }
    }
    if (!engine::writeTextFileAtomic(path, text(doc))) {
        engine::Log::error("Save file could not be written: " + path);
        return false;
    }
    return true;
}

std::string SaveFileStore::keepAside(const std::string& path) {
    std::string target = path + ".corrupt";
    std::error_code ec;
    // Finds a free name so earlier kept files are not overwritten: .corrupt, then .corrupt2, then
    // .corrupt3.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = path + ".corrupt" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    if (ec) {
        engine::Log::error("Could not keep the unreadable save file aside: " + ec.message());
    }
    return target;
}

bool SaveFileStore::restoreBackup(const std::string& path) {
    const std::string bak = backupPath(path);
    // Parsing the backup first keeps a damaged one from replacing the main file. Its text is then
    // copied, not moved, so the backup stays.
    if (!read(bak)) {
        return false;
    }
    const std::optional<std::string> saved = engine::readTextFile(bak);
    return saved && engine::writeTextFileAtomic(path, *saved);
}

} // namespace game
