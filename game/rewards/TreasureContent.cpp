/*
 * Turns the authored JSON into a TreasureContent, checking ranges and order on the way. Both
 * public readers pass the parsed root to the same read function, which fills a fresh object; that
 * object replaces the caller's once no error has come back. The order in the file decides a
 * chest's kind, so the chests must come as Common, Rare and Epic. Lookups count kinds from 1 while
 * the vector counts from 0.
 */
#include "game/rewards/TreasureContent.h"

#include "engine/util/ContentFile.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::ContentReader;

// Eight hex digits after the # make one 32-bit number, so "#FF8000FF" becomes 0xFF8000FF. The
// check comes first because std::stoul throws on text without digits and stops quietly at the
// first bad character.
engine::Color colour(const ContentReader& node, const std::string& key) {
    const std::string hex = node.text(key);
    if (hex.size() != 9 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        node.child(key).fail("must be a colour #RRGGBBAA");
    }
    return engine::Color::fromHex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

constexpr const char* kKindNames[] = {"Common", "Rare", "Epic"};
constexpr long long kMaxCards = 100;
constexpr long long kMaxCoins = 1000000;

void read(const ContentReader& root, TreasureContent& out) {
    const std::vector<ContentReader> chests = root.items("chests");
    if (chests.size() != 3) {
        root.child("chests").fail("must hold the Common, Rare and Epic chests");
    }
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const ContentReader& c = chests[i];
        TreasureChest chest;
        // Position i picks both the expected name and the enum value: element 1 must say "Rare"
        // and is later found as kind 2.
        if (c.text("ChestType") != kKindNames[i]) {
            c.child("ChestType").fail(std::string("must be ") + kKindNames[i]);
        }
        chest.ChestType = static_cast<TreasureChest::Chests>(i);
        chest.NoOfCards = c.integer("NoOfCards", 1, kMaxCards);
        chest.days = c.integer("days", 0, 30);
        chest.hours = c.integer("hours", 0, 23);
        chest.minutes = c.integer("minutes", 0, 59);
        chest.seconds = c.integer("seconds", 0, 59);
        chest.Title = c.text("Title");
        chest.Description = c.text("Description");
        chest.NotifyLargeImageID = c.text("NotifyLargeImageID");
        chest.body = colour(c, "body");
        chest.trim = colour(c, "trim");
        // Needs the four parts read above: 1 day, 2 hours and 30 minutes give 95400 seconds. Each
        // part may be 0 alone, so the sum is what gets tested.
        chest.OpeningTime = chest.computeOpeningTime();
        if (chest.OpeningTime.ticks() <= 0) {
            c.fail("must take some time to open");
        }
        out.chests.push_back(std::move(chest));
    }
    const ContentReader cards = root.child("cards");
    out.cards.MinCoins = cards.integer("MinCoins", 100, kMaxCoins);
    // The lower bound follows MinCoins: 100 there asks for at least 101 here, so the range holds
    // more than one value.
    out.cards.MaxCoins = cards.integer("MaxCoins", out.cards.MinCoins + 1, kMaxCoins);
    const std::vector<ContentReader> vehicles = cards.items("vehicles");
    for (const ContentReader& v : vehicles) {
        CardsConfig::CarConfig car;
        car.CardsToUnlock = v.integer("CardsToUnlock", 0, kMaxCards);
        car.MaxCarUpgrade = v.integer("MaxCarUpgrade", 0, 3);
        const std::vector<ContentReader> needed = v.items("UpgradeCardsRequired");
        if (needed.size() != 3) {
            v.child("UpgradeCardsRequired").fail("must hold the cards of levels 1, 2 and 3");
        }
        for (int m = 1; m <= 3; ++m) {
            const ContentReader& n = needed[static_cast<std::size_t>(m - 1)];
            // The elements are bare numbers without a key. The type test must come first, because
            // get throws on a string.
            if (!n.json().is_number_integer() || n.json().get<long long>() < 0 ||
                n.json().get<long long>() > kMaxCards) {
                n.fail("must be a whole number from 0 to " + std::to_string(kMaxCards));
            }
            car.level(m)->UpgradeCardsRequired = n.json().get<std::int32_t>();
        }
        out.cards.CardsData.push_back(car);
    }
    if (out.cards.CardsData.empty()) {
        cards.child("vehicles").fail("needs at least one vehicle");
    }
}

} // namespace

TreasureContent& TreasureContent::shared() {
    static TreasureContent content;
    return content;
}

const TreasureChest* TreasureContent::chest(int kind) const {
    // Content that has not been loaded has no chests, so every kind gives null then. The pointer
    // leads into the vector and dies when the content is replaced.
    if (kind < 1 || static_cast<std::size_t>(kind) > chests.size()) {
        return nullptr;
    }
    return &chests[static_cast<std::size_t>(kind - 1)];
}

std::optional<std::string> parseTreasureContent(std::string_view text, std::string_view sourceName,
                                                TreasureContent& out) {
    TreasureContent fresh;
    auto error =
        engine::parseContent(text, sourceName, [&](const ContentReader& root) { read(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

std::optional<std::string> loadTreasureContent(const std::string& path, TreasureContent& out) {
    TreasureContent fresh;
    auto error = engine::loadContentFile(path, [&](const ContentReader& root) { read(root, fresh); });
    if (!error) {
        out = std::move(fresh);
    }
    return error;
}

} // namespace game
