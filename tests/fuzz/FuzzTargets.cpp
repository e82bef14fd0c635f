/*
 * Wraps four game parsers as named fuzz targets that take raw bytes and drop the result; a crash
 * or a hang is what counts. The save target goes furthest, from parsing through reading a snapshot
 * to applying it. State kept between runs is limited to the economy loaded once from the content
 * directory and the target table.
 */
#include "FuzzTargets.h"

#include "engine/util/Log.h"
#include "game/ads/AdsConfig.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/data/SaveFileStore.h"
#include "game/data/SaveSnapshot.h"
#include "game/scenes/LevelDescriptions.h"

#include <string>

namespace fuzz {

namespace {

// The shipped economy gives the save loader its record lists.
const game::GameEconomy& shippedEconomy() {
    // Loaded on first use only, so later runs do not read the file again.
    static const game::GameEconomy economy = [] {
        game::GameEconomy e;
        game::loadEconomyContent(game::defaultContentDir() + "/economy.json", e);
        return e;
    }();
    return economy;
}

void save(std::string_view input) {
    const game::GameEconomy& shape = shippedEconomy();
    // Inputs over the store's size limit are skipped before they are copied.
    if (input.size() > game::SaveFileStore::kMaxBytes) {
        return;
    }
    const std::optional<pugi::xml_document> doc = game::SaveFileStore::parse(std::string(input));
    std::string why;
    if (doc) {
        if (const auto snapshot = game::SaveSnapshot::read(*doc, shape, why)) {
            // Applied to a copy, so one input cannot change the shape the next is read against.
            game::GameEconomy e = shape;
            int version = 0;
            snapshot->applyTo(e, version);
        }
    }
}

void economy(std::string_view input) {
    shippedEconomy();
    game::GameEconomy e;
    game::parseEconomyContent(input, "economy.json", e);
}

void levels(std::string_view input) {
    std::vector<std::string> out;
    game::LevelDescriptions::parse(input, "levels.json", out);
}

void ads(std::string_view input) {
    game::AdsConfig::parse(input, "ads.json");
}

} // namespace

const std::vector<Target>& fileTargets() {
    static const std::vector<Target> all = {
        {"save", save},
        {"economy", economy},
        {"levels", levels},
        {"ads", ads},
    };
    return all;
}

// The result points into the given vector, which must outlive it; an unknown name gives null.
const Target* findTarget(const std::vector<Target>& among, std::string_view name) {
    // Millions of refused inputs would each log a line.
    engine::Log::setEcho(false);
    for (const Target& t : among) {
        if (name == t.name) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace fuzz
