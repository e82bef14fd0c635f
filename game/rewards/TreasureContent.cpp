#include "game/rewards/TreasureContent.h"

#include "engine/util/JsonLocator.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace game {

namespace {

using nlohmann::json;

struct Fault {
    std::vector<std::string> path;
    std::string what;
};

const json& at(const json& node, const std::vector<std::string>& path, const std::string& key) {
    if (!node.is_object() || !node.contains(key)) {
        auto p = path;
        p.push_back(key);
        throw Fault{p, "is missing"};
    }
    return node.at(key);
}

std::int32_t whole(const json& node, std::vector<std::string> path, const std::string& key, long long min,
                   long long max) {
    const json& v = at(node, path, key);
    path.push_back(key);
    if (!v.is_number_integer() || v.get<long long>() < min || v.get<long long>() > max) {
        throw Fault{path,
                    "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max)};
    }
    return static_cast<std::int32_t>(v.get<long long>());
}

std::string text(const json& node, std::vector<std::string> path, const std::string& key) {
    const json& v = at(node, path, key);
    path.push_back(key);
    if (!v.is_string()) {
        throw Fault{path, "must be text"};
    }
    return v.get<std::string>();
}

engine::Color colour(const json& node, std::vector<std::string> path, const std::string& key) {
    const std::string hex = text(node, path, key);
    path.push_back(key);
    if (hex.size() != 9 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw Fault{path, "must be a colour #RRGGBBAA"};
    }
    return engine::Color::fromHex(static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16)));
}

const json& list(const json& node, std::vector<std::string> path, const std::string& key) {
    const json& v = at(node, path, key);
    if (!v.is_array()) {
        path.push_back(key);
        throw Fault{path, "must be a list"};
    }
    return v;
}

constexpr const char* kKindNames[] = {"Common", "Rare", "Epic"};
constexpr long long kMaxCards = 100;
constexpr long long kMaxCoins = 1000000;

void read(const json& root, TreasureContent& out) {
    const json& chests = list(root, {}, "chests");
    if (chests.size() != 3) {
        throw Fault{{"chests"}, "must hold the Common, Rare and Epic chests"};
    }
    for (std::size_t i = 0; i < chests.size(); ++i) {
        const json& c = chests[i];
        const std::vector<std::string> p{"chests", std::to_string(i)};
        TreasureChest chest;
        if (text(c, p, "ChestType") != kKindNames[i]) {
            throw Fault{{"chests", std::to_string(i), "ChestType"}, std::string("must be ") + kKindNames[i]};
        }
        chest.ChestType = static_cast<TreasureChest::Chests>(i);
        chest.NoOfCards = whole(c, p, "NoOfCards", 1, kMaxCards);
        chest.days = whole(c, p, "days", 0, 30);
        chest.hours = whole(c, p, "hours", 0, 23);
        chest.minutes = whole(c, p, "minutes", 0, 59);
        chest.seconds = whole(c, p, "seconds", 0, 59);
        chest.Title = text(c, p, "Title");
        chest.Description = text(c, p, "Description");
        chest.NotifyLargeImageID = text(c, p, "NotifyLargeImageID");
        chest.body = colour(c, p, "body");
        chest.trim = colour(c, p, "trim");
        chest.OpeningTime = chest.computeOpeningTime();
        if (chest.OpeningTime.ticks() <= 0) {
            throw Fault{p, "must take some time to open"};
        }
        out.chests.push_back(std::move(chest));
    }
    const json& cards = at(root, {}, "cards");
    out.cards.MinCoins = whole(cards, {"cards"}, "MinCoins", 100, kMaxCoins);
    out.cards.MaxCoins = whole(cards, {"cards"}, "MaxCoins", out.cards.MinCoins + 1, kMaxCoins);
    const json& vehicles = list(cards, {"cards"}, "vehicles");
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const json& v = vehicles[i];
        const std::vector<std::string> p{"cards", "vehicles", std::to_string(i)};
        CardsConfig::CarConfig car;
        car.CardsToUnlock = whole(v, p, "CardsToUnlock", 0, kMaxCards);
        car.MaxCarUpgrade = whole(v, p, "MaxCarUpgrade", 0, 3);
        const json& needed = list(v, p, "UpgradeCardsRequired");
        if (needed.size() != 3) {
            auto q = p;
            q.push_back("UpgradeCardsRequired");
            throw Fault{q, "must hold the cards of levels 1, 2 and 3"};
        }
        for (int m = 1; m <= 3; ++m) {
            auto q = p;
            q.push_back("UpgradeCardsRequired");
            const json& n = needed[static_cast<std::size_t>(m - 1)];
            if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() > kMaxCards) {
                q.push_back(std::to_string(m - 1));
                throw Fault{q, "must be a whole number from 0 to " + std::to_string(kMaxCards)};
            }
            car.level(m)->UpgradeCardsRequired = n.get<std::int32_t>();
        }
        out.cards.CardsData.push_back(car);
    }
    if (out.cards.CardsData.empty()) {
        throw Fault{{"cards", "vehicles"}, "needs at least one vehicle"};
    }
}

} // namespace

TreasureContent& TreasureContent::shared() {
    static TreasureContent content;
    return content;
}

const TreasureChest* TreasureContent::chest(int kind) const {
    if (kind < 1 || static_cast<std::size_t>(kind) > chests.size()) {
        return nullptr;
    }
    return &chests[static_cast<std::size_t>(kind - 1)];
}

std::optional<std::string> parseTreasureContent(std::string_view text, std::string_view sourceName,
                                                TreasureContent& out) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return std::string(sourceName) + ":" + std::to_string(engine::lineOfOffset(text, e.byte)) +
               ": not valid JSON (" + e.what() + ")";
    }
    TreasureContent fresh;
    try {
        read(doc, fresh);
    } catch (const Fault& f) {
        return std::string(sourceName) + ":" + std::to_string(engine::jsonLineOf(text, f.path)) + ": " +
               engine::jsonPathText(f.path) + " " + f.what;
    }
    out = std::move(fresh);
    return std::nullopt;
}

std::optional<std::string> loadTreasureContent(const std::string& path, TreasureContent& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return path + ": cannot be read";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseTreasureContent(text.str(), path, out);
}

} // namespace game
