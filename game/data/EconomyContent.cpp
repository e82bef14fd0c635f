#include "game/data/EconomyContent.h"

#include "engine/util/ContentFile.h"
#include "game/data/GameEconomy.h"

#include <cstdlib>

namespace game {

namespace {

using Reader = engine::ContentReader;
using engine::ContentFault;

constexpr long long kMaxPrice = 100000000;

/// Records must be numbered 1, 2, 3... in order: the save file matches on it.
int recordId(const Reader& r, std::size_t position) {
    const int id = r.integer("id", 1, 1000000);
    if (id != static_cast<int>(position) + 1) {
        throw ContentFault{r.child("id").path(),
                           "must be " + std::to_string(position + 1) + " (its position)"};
    }
    return id;
}

void readEconomy(const Reader& root, GameEconomy& e) {
    const auto vehicles = root.items("vehicles");
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const Reader& r = vehicles[i];
        Vehicles v;
        v.id = recordId(r, i);
        v.name = r.optionalText("name");
        for (const Reader& a : r.items("attributes")) {
            v.attributes.push_back(Attribute{a.text("name"), a.number("value", 0.0, 1.0)});
        }
        if (v.attributes.size() != 4) {
            throw ContentFault{r.child("attributes").path(), "must hold four attributes"};
        }
        v.Coins_To_Buy = r.integer("Coins_To_Buy", 0, kMaxPrice);
        v.Gems_To_Buy = r.integer("Gems_To_Buy", 0, kMaxPrice);
        v.fuelTime = r.number("fuelTime", 1.0, 3600.0);
        e.vehicles.push_back(std::move(v));
    }
    const auto characters = root.items("characters");
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Reader& r = characters[i];
        Character c;
        c.id = recordId(r, i);
        c.Character_Name = r.text("Character_Name");
        c.Characterimage = r.optionalText("Characterimage");
        c.Coins_To_Buy = r.integer("Coins_To_Buy", 0, kMaxPrice);
        c.Gems_To_Buy = r.integer("Gems_To_Buy", 0, kMaxPrice);
        e.characters.push_back(std::move(c));
    }
    for (const Reader& r : root.items("daily_Rewards")) {
        e.daily_Rewards.push_back(DailyReward{r.text("rewardTilte"), r.integer("Coins", 0, kMaxPrice),
                                              r.integer("Gems", 0, kMaxPrice), r.integer("Jewel_Box", 0, 100),
                                              r.optionalText("rewardImage")});
    }
    const auto items = root.items("storeItems");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Reader& r = items[i];
        recordId(r, i);
        e.storeItems.push_back(InAppPack{r.text("title"), r.integer("Coins", 0, kMaxPrice),
                                         r.integer("Price_Diamonds", 0, kMaxPrice), 1.0f});
    }
    const auto arcade = root.items("level_details");
    for (std::size_t i = 0; i < arcade.size(); ++i) {
        e.level_details.emplace_back().id = recordId(arcade[i], i);
    }
    const auto racing = root.items("level_details_For_Racing");
    for (std::size_t i = 0; i < racing.size(); ++i) {
        e.level_details_For_Racing.emplace_back().id = recordId(racing[i], i);
    }
    const auto challenge = root.items("level_details_For_Challenge");
    for (std::size_t i = 0; i < challenge.size(); ++i) {
        LevelDetails_Challenge& rec = e.level_details_For_Challenge.emplace_back();
        rec.id = recordId(challenge[i], i);
        rec.required_front_flips = challenge[i].integer("required_front_flips", 0, 100);
        rec.required_back_flips = challenge[i].integer("required_back_flips", 0, 100);
        rec.required_time_to_complete = challenge[i].integer("required_time_to_complete", 1, 3600);
    }
    if (e.vehicles.empty() || e.characters.empty()) {
        throw ContentFault{{}, "needs at least one vehicle and one character"};
    }
    // A mode without level records could record no progress at all.
    for (const char* list : {"level_details", "level_details_For_Racing", "level_details_For_Challenge"}) {
        if (root.items(list).empty()) {
            root.child(list).fail("needs at least one level record");
        }
    }
}

} // namespace

std::optional<std::string> parseEconomyContent(std::string_view text, std::string_view sourceName,
                                               GameEconomy& out) {
    GameEconomy fresh;
    auto error =
        engine::parseContent(text, sourceName, [&](const Reader& root) { readEconomy(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

namespace {
std::string& contentDirOverride() {
    static std::string dir;
    return dir;
}
} // namespace

void useContentDir(const std::string& dir) {
    contentDirOverride() = dir;
}

std::string defaultContentDir() {
    if (!contentDirOverride().empty()) {
        return contentDirOverride();
    }
    const char* env = std::getenv("STUNTCAR_CONTENT");
    return env && *env ? std::string(env) : std::string(STUNTCAR_CONTENT_DIR);
}

std::optional<std::string> loadEconomyContent(const std::string& path, GameEconomy& out) {
    GameEconomy fresh;
    auto error = engine::loadContentFile(path, [&](const Reader& root) { readEconomy(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

} // namespace game
