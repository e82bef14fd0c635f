#include "game/data/SaveRecovery.h"

#include "engine/platform/FileOps.h"
#include "game/data/SaveFileStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace game {

namespace {

namespace fs = std::filesystem;

enum Rank { kFile, kTemporary, kBackup, kPrevious };

struct Candidate {
    std::string path;
    Rank rank = kFile;
    // The order of trust: a temporary newer than the file, the file, older temporaries, the backup, the
    // previous launch's copy. The backup and the copy are older than the file by the way they are made,
    // so a clock set back never puts them first.
    int order = 0;
    fs::file_time_type written;
    std::optional<std::string> text;
    std::optional<pugi::xml_document> doc;
    std::string why;
};

std::string fileName(const std::string& path) {
    return fs::path(path).filename().string();
}

std::vector<Candidate> candidates(const std::string& path) {
    std::vector<Candidate> out;
    auto add = [&](const std::string& p, Rank rank) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(p, ec);
        if (ec || !fs::exists(status)) {
            return;
        }
        Candidate c;
        c.path = p;
        c.rank = rank;
        c.written = fs::last_write_time(p, ec);
        out.push_back(std::move(c));
    };
    add(path, kFile);
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        if (engine::isTemporaryOf(entry.path(), path)) {
            add(entry.path().string(), kTemporary);
        }
    }
    add(SaveFileStore::backupPath(path), kBackup);
    add(SaveFileStore::previousPath(path), kPrevious);
    const auto file =
        std::find_if(out.begin(), out.end(), [](const Candidate& c) { return c.rank == kFile; });
    for (Candidate& c : out) {
        const bool newerThanFile = file == out.end() || c.written > file->written;
        c.order = c.rank == kTemporary ? (newerThanFile ? 0 : 2) : (c.rank == kFile ? 1 : c.rank + 1);
    }
    return out;
}

// Second names a copy left half made; the file they name is still in place under its own name.
void removeStaleCopies(const std::string& path) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        if (engine::isTemporaryOf(entry.path(), SaveFileStore::backupPath(path)) ||
            engine::isTemporaryOf(entry.path(), SaveFileStore::previousPath(path))) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& p : stale) {
        engine::FileOps::current().remove(p);
    }
}

} // namespace

SaveRecovery::Choice SaveRecovery::choose(const std::string& path, const Check& check, bool keepGeneration) {
    std::vector<Candidate> all = candidates(path);
    for (Candidate& c : all) {
        c.text = SaveFileStore::readText(c.path);
        c.doc = c.text ? SaveFileStore::parse(*c.text) : std::nullopt;
        if (!c.text) {
            c.why = "cannot be read or is too large";
        } else if (!c.doc) {
            c.why = "is not a save file";
        } else if (!check(*c.doc, c.why)) {
            c.doc.reset();
        }
    }
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order < b.order : a.written > b.written;
    });
    const auto winner =
        std::find_if(all.begin(), all.end(), [](const Candidate& c) { return c.doc.has_value(); });
    const bool mainWins = winner != all.end() && winner->rank == kFile;

    std::string line;
    auto note = [&line](const std::string& text) { line += (line.empty() ? "" : "; ") + text; };
    // Unusable files go aside first: none of them is the save a start can use, so the winner stays.
    for (const Candidate& c : all) {
        if (!c.doc) {
            const std::optional<std::string> aside = SaveFileStore::keepAside(c.path);
            note(fileName(c.path) + " " + c.why +
                 (aside ? ", kept as " + fileName(*aside) : ", left in place"));
        }
    }
    Choice choice;
    if (winner == all.end()) {
        choice.recovery = line;
        return choice;
    }
    if (!mainWins) {
        // The file in place (when it checked out) is older than the winner: it becomes the backup.
        const bool mainUsable =
            std::any_of(all.begin(), all.end(), [](const Candidate& c) { return c.rank == kFile && c.doc; });
        if (mainUsable) {
            SaveFileStore::copyOver(path, SaveFileStore::backupPath(path));
        }
        if (!SaveFileStore::writeText(path, *winner->text)) {
            // The winner stays where it is, so the next start finds it again.
            note("started from " + fileName(winner->path) + ", which could not be put in place");
            choice.recovery = "Save file recovered: " + line;
            choice.doc = std::move(winner->doc);
            return choice;
        }
        note("started from " + fileName(winner->path));
    }
    for (const Candidate& c : all) {
        if (c.rank == kTemporary && c.doc) {
            engine::FileOps::current().remove(c.path);
        }
    }
    removeStaleCopies(path);
    if (keepGeneration) {
        SaveFileStore::copyOver(path, SaveFileStore::previousPath(path));
    }
    choice.recovery = line.empty() ? line : "Save file recovered: " + line;
    choice.doc = std::move(winner->doc);
    return choice;
}

} // namespace game
