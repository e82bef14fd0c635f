#include "game/scenes/LevelDescriptions.h"

#include "engine/util/ContentFile.h"
#include "engine/util/Log.h"
#include "game/data/EconomyContent.h"

namespace game {

std::optional<std::string> LevelDescriptions::read(const std::string& path, std::vector<std::string>& out) {
    std::vector<std::string> fresh;
    auto error = engine::loadContentFile(path, [&](const engine::ContentReader& root) {
        for (const engine::ContentReader& level : root.items("levels")) {
            fresh.push_back(level.text("patches"));
        }
        if (fresh.empty()) {
            root.child("levels").fail("needs at least one level");
        }
    });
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
    static const std::vector<std::string> kLevels = load(defaultContentDir() + "/levels.json");
    return kLevels;
}

} // namespace game
