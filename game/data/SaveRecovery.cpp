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

struct Candidate {
    std::string path;
    // Lower wins among files written at the same moment: the file, a temporary, the backup, the copy.
    int rank = 0;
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
    auto add = [&](const std::string& p, int rank) {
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
    add(path, 0);
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        if (engine::isTemporaryOf(entry.path(), path)) {
            add(entry.path().string(), 1);
        }
    }
    add(SaveFileStore::backupPath(path), 2);
    add(SaveFileStore::previousPath(path), 3);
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
        return a.written != b.written ? a.written > b.written : a.rank < b.rank;
    });
    const auto winner =
        std::find_if(all.begin(), all.end(), [](const Candidate& c) { return c.doc.has_value(); });
    const bool mainWins = winner != all.end() && winner->rank == 0;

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
            std::any_of(all.begin(), all.end(), [](const Candidate& c) { return c.rank == 0 && c.doc; });
        if (mainUsable) {
            SaveFileStore::copyOver(path, SaveFileStore::backupPath(path));
        }
        if (!SaveFileStore::writeText(path, *winner->text)) {
            // The winner stays where it is, so the next start finds it again.
            choice.recovery = line;
            choice.doc = std::move(winner->doc);
            return choice;
        }
        note("started from " + fileName(winner->path));
    }
    for (const Candidate& c : all) {
        if (c.rank == 1 && c.doc) {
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
