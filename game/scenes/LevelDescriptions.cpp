/*
 * Reads track descriptions from JSON and keeps one shared list. A bad entry discards the whole
 * result, because an entry's place is its level number and leaving one out would renumber those
 * after it.
 */
#include "game/scenes/LevelDescriptions.h"

#include "engine/platform/TextFile.h"
#include "engine/util/Log.h"
#include "game/data/EconomyContent.h"

#include <nlohmann/json.hpp>

namespace game {

std::vector<std::string> LevelDescriptions::load(const std::string& path) {
    const auto text = engine::readTextFile(path);
    if (!text) {
        engine::Log::error("LevelDescriptions: cannot read " + path);
        return {};
    }
    // With exceptions turned off by the last argument, malformed text yields a discarded value,
    // which the next check catches.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("levels") || !doc["levels"].is_array()) {
        engine::Log::error("LevelDescriptions: " + path + " has no \"levels\" list");
        return {};
    }
    std::vector<std::string> out;
    for (const auto& entry : doc["levels"]) {
        if (!entry.is_object() || !entry.contains("patches") || !entry["patches"].is_string()) {
            engine::Log::error("LevelDescriptions: level " + std::to_string(out.size()) + " in " + path +
                               " has no \"patches\" text");
            return {};
        }
        out.push_back(entry["patches"].get<std::string>());
    }
    return out;
}

const std::vector<std::string>& LevelDescriptions::shared() {
    // Loaded on the first call and then kept, including an empty list after a failed read.
    static const std::vector<std::string> kLevels = load(defaultContentDir() + "/levels.json");
    return kLevels;
}

} // namespace game
