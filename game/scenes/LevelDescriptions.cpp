/*
 * Reads the "patches" text of each entry under "levels" into a list in file order, so an entry's
 * index is its level number. Files and in-memory text go through the same readLevels, and the
 * content check below uses the same read as the game, so all of them apply the same rules.
 */
#include "game/scenes/LevelDescriptions.h"

#include "engine/util/ContentFile.h"
#include "engine/util/Log.h"
#include "game/data/ContentChecks.h"
#include "game/data/EconomyContent.h"

namespace game {

namespace {

void readLevels(const engine::ContentReader& root, std::vector<std::string>& out) {
    for (const engine::ContentReader& level : root.items("levels")) {
        out.push_back(level.text("patches"));
    }
    if (out.empty()) {
        root.child("levels").fail("needs at least one level");
    }
}

// The constant exists for its initialiser, which hands over the check during static
// initialisation; the list is dropped, only the error matters.
const bool kChecked = addContentCheck([](const std::string& dir) {
    std::vector<std::string> levels;
    return LevelDescriptions::read(dir + "/levels.json", levels);
});

} // namespace

std::optional<std::string> LevelDescriptions::read(const std::string& path, std::vector<std::string>& out) {
    // Filled apart from out, so entries read before a fault never reach the caller's list.
    std::vector<std::string> fresh;
    auto error =
        engine::loadContentFile(path, [&](const engine::ContentReader& root) { readLevels(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

std::optional<std::string> LevelDescriptions::parse(std::string_view text, std::string_view sourceName,
                                                    std::vector<std::string>& out) {
    std::vector<std::string> fresh;
    auto error = engine::parseContent(text, sourceName,
                                      [&](const engine::ContentReader& root) { readLevels(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

std::vector<std::string> LevelDescriptions::load(const std::string& path) {
    std::vector<std::string> out;
    if (const auto error = read(path, out)) {
        engine::Log::error("LevelDescriptions: " + *error);
    }
    return out;
}

const std::vector<std::string>& LevelDescriptions::shared() {
    // Loaded on the first call and kept for the run; if that load fails, later calls keep
    // returning the empty list.
    static const std::vector<std::string> kLevels = load(defaultContentDir() + "/levels.json");
    return kLevels;
}

} // namespace game
