/*
 * Turns save documents into text and back, and gives save files their other names on disk. Reading
 * goes from size-limited text to a parsed document, and a failure at either step gives nullopt.
 * Writing runs the other way and ends in an atomic text write, if asked after the file in place
 * was copied to its backup name. Copying and setting aside work by linking a second name to the
 * same content.
 */
#include "game/data/SaveFileStore.h"

#include "engine/platform/FileOps.h"
#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"

#include <sstream>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

std::optional<std::string> SaveFileStore::readText(const std::string& path) {
    std::error_code ec;
    // A link could point anywhere; the game only ever writes plain files here.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxBytes) {
        return std::nullopt;
    }
    std::optional<std::string> text = engine::readTextFile(path);
    // Checked again because the file can grow between the size query and the read.
    if (text && text->size() > kMaxBytes) {
        return std::nullopt;
    }
    return text;
}

std::optional<pugi::xml_document> SaveFileStore::parse(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size()) || !doc.document_element()) {
        return std::nullopt;
    }
    return doc;
}

std::optional<pugi::xml_document> SaveFileStore::read(const std::string& path) {
    const std::optional<std::string> text = readText(path);
    return text ? parse(*text) : std::nullopt;
}

std::string SaveFileStore::text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool SaveFileStore::copyOver(const std::string& from, const std::string& to) {
    // A second name costs no copy; the rename makes it appear whole or not at all.
    engine::FileOps& ops = engine::FileOps::current();
    const fs::path temporary = engine::uniqueTemporaryPath(to);
    // A failed rename drops the temporary name and ends in the error below; copying the text is
    // tried only when the link itself fails.
    if (ops.link(from, temporary)) {
        if (ops.rename(temporary, to)) {
            return true;
        }
        ops.remove(temporary);
    } else if (const std::optional<std::string> text = readText(from)) {
        return engine::writeTextFileAtomic(to, *text);
    }
    engine::Log::error("Save file could not be copied to " + to);
    return false;
}

bool SaveFileStore::write(const std::string& path, const pugi::xml_document& doc, bool backUpCurrent) {
    std::error_code ec;
    // The backup has to come first, since the write replaces what `path` names. A missing file or
    // a link gets no backup, and the write goes ahead whatever the copy returned.
    if (backUpCurrent && fs::is_regular_file(fs::symlink_status(path, ec))) {
        copyOver(path, backupPath(path));
    }
    return writeText(path, text(doc));
}

bool SaveFileStore::writeText(const std::string& path, const std::string& text) {
    if (!engine::writeTextFileAtomic(path, text)) {
        engine::Log::error("Save file could not be written: " + path);
        return false;
    }
    return true;
}

std::optional<std::string> SaveFileStore::keepAside(const std::string& path) {
    engine::FileOps& ops = engine::FileOps::current();
    // Linking fails on an existing name, so an earlier kept file is never replaced.
    for (int n = 1; n < 1000; ++n) {
        const std::string target = path + ".corrupt" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(target, ec))) {
            continue;
        }
        // A link that fails for a free name ends the search, and the file keeps its old name.
        if (!ops.link(path, target)) {
            break;
        }
        // The old name goes only after the new one exists, so the content has a name throughout.
        ops.remove(path);
        return target;
    }
    engine::Log::error("Could not keep the unusable save file " + path + " aside");
    return std::nullopt;
}

} // namespace game
