/*
 * Turns the authored economy JSON into a GameEconomy, all or nothing. loadEconomyContent reads the
 * whole file and passes its text to parseEconomyContent, which parses it, has readEconomy fill a
 * fresh economy through Reader, and moves that into the caller's only when everything has passed.
 * A bad field is thrown as a ContentFault carrying its path; parseEconomyContent catches it and
 * looks the path up in the same text to find the line.
 */
#include "game/data/EconomyContent.h"

#include "engine/util/JsonLocator.h"
#include "game/data/GameEconomy.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game {

namespace {

using nlohmann::json;

/// A fault at a path of the document; turned into one message with its line.
struct ContentFault {
    // Keys and list positions from the root down, positions written as text: the price of the
    // second vehicle is vehicles, 1, Coins_To_Buy. An empty path stands for the whole document.
    std::vector<std::string> path;
    std::string what;
};

/// Walks the document, keeping the path so a fault can say where it is.
class Reader {
public:
    Reader(const json& node, std::vector<std::string> path) : node_(node), path_(std::move(path)) {}

    Reader child(const std::string& key) const {
        // The key joins the path before the lookup, so a missing field is reported under its own
        // name and not under its parent's.
        auto p = path_;
        p.push_back(key);
        if (!node_.is_object() || !node_.contains(key)) {
            throw ContentFault{p, "is missing"};
        }
        return Reader(node_.at(key), p);
    }
    std::vector<Reader> items(const std::string& key) const {
        Reader list = child(key);
        if (!list.node_.is_array()) {
            throw ContentFault{list.path_, "must be a list"};
        }
        std::vector<Reader> out;
        for (std::size_t i = 0; i < list.node_.size(); ++i) {
            auto p = list.path_;
            p.push_back(std::to_string(i));
            out.emplace_back(list.node_.at(i), p);
        }
        return out;
    }
    int integer(const std::string& key, long long min, long long max) const {
        Reader r = child(key);
        // The JSON library holds 5.0 and 5e0 as floating point, so both are refused here; a count
        // has to be written as 5.
        if (!r.node_.is_number_integer()) {
            throw ContentFault{r.path_, "must be a whole number"};
        }
        const long long v = r.node_.get<long long>();
        if (v < min || v > max) {
            throw ContentFault{r.path_,
                               "must be between " + std::to_string(min) + " and " + std::to_string(max)};
        }
        // The cast keeps the value only while callers pass bounds that fit an int; the largest
        // used here is kMaxPrice, 100000000.
        return static_cast<int>(v);
    }
    float number(const std::string& key, double min, double max) const {
        Reader r = child(key);
        if (!r.node_.is_number()) {
            throw ContentFault{r.path_, "must be a number"};
        }
        const double v = r.node_.get<double>();
        if (v < min || v > max) {
            throw ContentFault{r.path_, "is out of range"};
        }
        return static_cast<float>(v);
    }
    std::string text(const std::string& key) const {
        Reader r = child(key);
        if (!r.node_.is_string()) {
            throw ContentFault{r.path_, "must be text"};
        }
        return r.node_.get<std::string>();
    }
    std::string optionalText(const std::string& key) const {
        // Only an absent key gives the empty string. A key that is there with another type, null
        // included, still faults in text.
        return node_.is_object() && node_.contains(key) ? text(key) : std::string();
    }
    const std::vector<std::string>& path() const { return path_; }

private:
    // A reference, not a copy: the parsed document must outlive every Reader made from it, as doc
    // does in parseEconomyContent.
    const json& node_;
    std::vector<std::string> path_;
};

constexpr long long kMaxPrice = 100000000;

/// Records must be numbered 1, 2, 3... in order: the save file matches on it.
int recordId(const Reader& r, std::size_t position) {
    const int id = r.integer("id", 1, 1000000);
    // Positions count from 0, so the third record, at position 2, must have id 3. Gaps and
    // duplicates fail the same test.
    if (id != static_cast<int>(position) + 1) {
        throw ContentFault{r.child("id").path(),
                           "must be " + std::to_string(position + 1) + " (its position)"};
    }
    return id;
}

// Appends to the lists of `e`, so they must start empty. It can throw with some of them already
// filled, which is why the caller passes an economy it can throw away.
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
        // Counted after the entries are read, so a faulty attribute is reported before a wrong
        // number of them.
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
        // Called for the check alone: the pack does not store the id, but the list must still be
        // numbered in order.
        recordId(r, i);
        e.storeItems.push_back(InAppPack{r.text("title"), r.integer("Coins", 0, kMaxPrice),
                                         r.integer("Price_Diamonds", 0, kMaxPrice), 1.0f});
    }
    const auto arcade = root.items("level_details");
    for (std::size_t i = 0; i < arcade.size(); ++i) {
        // Only the id is read for these levels; the other fields keep the record's defaults.
        // Challenge levels below also carry their targets.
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
    // A first run unlocks and equips the first vehicle and the first character, so neither list
    // may be empty. The fault belongs to no single field, hence the empty path.
    if (e.vehicles.empty() || e.characters.empty()) {
        throw ContentFault{{}, "needs at least one vehicle and one character"};
    }
}

} // namespace

std::optional<std::string> parseEconomyContent(std::string_view text, std::string_view sourceName,
                                               GameEconomy& out) {
    // Declared outside the try blocks because the Readers in the second one refer to it.
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return std::string(sourceName) + ":" + std::to_string(engine::lineOfOffset(text, e.byte)) +
               ": not valid JSON (" + e.what() + ")";
    }
    GameEconomy fresh;
    try {
        readEconomy(Reader(doc, {}), fresh);
    } catch (const ContentFault& f) {
        return std::string(sourceName) + ":" + std::to_string(engine::jsonLineOf(text, f.path)) + ": " +
               engine::jsonPathText(f.path) + " " + f.what;
    }
    // Reached only when every field has passed; both fault returns above leave `out` as it was.
    out = std::move(fresh);
    return std::nullopt;
}

std::string defaultContentDir() {
    const char* env = std::getenv("STUNTCAR_CONTENT");
    return env && *env ? std::string(env) : std::string(STUNTCAR_CONTENT_DIR);
}

std::optional<std::string> loadEconomyContent(const std::string& path, GameEconomy& out) {
    // Binary mode leaves line ends as they are, so offsets into the text are offsets into the
    // file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return path + ": cannot be read (missing file?)";
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseEconomyContent(text.str(), path, out);
}

} // namespace game
