/*
 * Loads a save in two phases, so that a bad file cannot leave the economy half changed. Reading
 * checks the whole document and collects its values into a snapshot, using the given economy only
 * for its record counts and authored unlocks. The helpers throw at the first unusable value, and
 * the read turns that into a reason and an empty result. Applying then lays the collected values
 * over an economy through its setters, and whatever the file did not mention keeps its value
 * there.
 */
#include "game/data/SaveSnapshot.h"

#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/data/SaveFileNames.h"

#include <cctype>

namespace game {

namespace {

using N = SaveFileNames;

// Ignores case, so "True" and "TRUE" both count, while "1" or an empty text gives nullopt rather
// than false. The second argument of `same` must already be lower case.
std::optional<bool> parseBool(std::string_view s) {
    auto same = [](std::string_view a, std::string_view lower) {
        if (a.size() != lower.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The cast is needed because std::tolower is undefined for a negative char, which a
            // non-ASCII byte can be.
            if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) {
                return false;
            }
        }
        return true;
    };
    if (same(s, "true")) {
        return true;
    }
    if (same(s, "false")) {
        return false;
    }
    return std::nullopt;
}

/// A value that cannot be used; carries the element it was found at.
struct Unusable {
    std::string why;
};

// Builds the text that ends up in `why`: a node named car with id 3 gives <car id="3"> followed by
// `what`. A node without an id shows empty quotes.
Unusable at(const pugi::xml_node& node, const std::string& what) {
    std::string why = "<";
    why.append(node.name())
        .append(" id=\"")
        .append(node.attribute(N::id).value())
        .append("\"> ")
        .append(what);
    return Unusable{why};
}

// The type test passes over comments and text between the elements, and the name is compared
// without its namespace prefix.
bool isElement(const pugi::xml_node& node, std::string_view name) {
    return node.type() == pugi::node_element && localName(node.name()) == name;
}

int integer(const pugi::xml_node& node, const char* attr) {
    const auto v = engine::parseInt(node.attribute(attr).value());
    if (!v) {
        throw at(node, std::string(attr) + " is not a whole number");
    }
    return *v;
}

float number(const pugi::xml_node& node, const char* attr) {
    const auto v = engine::parseFloat(node.attribute(attr).value());
    if (!v) {
        throw at(node, std::string(attr) + " is not a number");
    }
    return *v;
}

bool flag(const pugi::xml_node& node, const char* attr) {
    const auto v = parseBool(node.attribute(attr).value());
    if (!v) {
        throw at(node, std::string(attr) + " is not True or False");
    }
    return *v;
}

// Turns the file's id, counted from 1, into a vector position. With 5 records, ids 1 to 5 give 0
// to 4, while 0 and 6 are refused. Testing for less than 1 first keeps a negative id from becoming
// a huge unsigned number in the cast.
std::size_t index(const pugi::xml_node& node, std::size_t count) {
    const int id = integer(node, N::id);
    if (id < 1 || static_cast<std::size_t>(id) > count) {
        throw at(node, "id is outside the records");
    }
    return static_cast<std::size_t>(id - 1);
}

// Takes the first match. A section that is absent refuses the whole save, whereas one that is
// present but empty is accepted.
pugi::xml_node section(const pugi::xml_node& root, const char* name) {
    for (pugi::xml_node child : root.children()) {
        if (isElement(child, name)) {
            return child;
        }
    }
    throw Unusable{std::string("has no <") + name + "> section"};
}

// Repeated ids are kept in file order, so the last one wins both in the unlock check and when
// applied.
std::vector<SaveSnapshot::Owned> readOwned(const pugi::xml_node& s, const char* element, std::size_t count) {
    std::vector<SaveSnapshot::Owned> out;
    for (pugi::xml_node child : s.children()) {
        if (isElement(child, element)) {
            out.push_back({index(child, count), flag(child, N::unlocked), flag(child, N::equipped)});
        }
    }
    return out;
}

std::vector<SaveSnapshot::Level> readLevels(const pugi::xml_node& root, const LevelSaveNames& names,
                                            std::size_t count) {
    std::vector<SaveSnapshot::Level> out;
    for (pugi::xml_node child : section(root, names.root).children()) {
        if (isElement(child, names.element)) {
            out.push_back({index(child, count), flag(child, names.completed), integer(child, names.highScore),
                           integer(child, names.mostStars), number(child, names.bestTime),
                           number(child, names.bailOutDistance)});
        }
    }
    return out;
}

/// Whether at least one record ends up unlocked once the file's values are laid over the authored ones.
template <class Record>
bool anyUnlocked(const std::vector<Record>& authored, const std::vector<SaveSnapshot::Owned>& saved) {
    // Works on a copy of the flags, so the authored records stay untouched. If only the first of
    // two records is authored as unlocked and the file locks it without mentioning the second, the
    // result is false.
    std::vector<bool> unlocked;
    for (const Record& r : authored) {
        unlocked.push_back(r.unlocked);
    }
    for (const SaveSnapshot::Owned& o : saved) {
        // In range because index() checked the position against the size of this same list.
        unlocked[o.index] = o.unlocked;
    }
    for (bool u : unlocked) {
        if (u) {
            return true;
        }
    }
    // Reached when nothing is unlocked, which is acceptable only if there are no records at all.
    return authored.empty();
}

template <class Record>
void applyOwned(const std::vector<SaveSnapshot::Owned>& saved, std::vector<Record>& records) {
    for (const SaveSnapshot::Owned& o : saved) {
        Record& r = records[o.index];
        // Reverses index(): position 0 gets id 1 again.
        r.id = static_cast<int>(o.index + 1);
        r.Unlocked(o.unlocked);
        r.Equipped(o.equipped);
    }
}

template <class Record>
void applyLevels(const std::vector<SaveSnapshot::Level>& saved, std::vector<Record>& records) {
    // The setters called here are the write-through ones used for progress changes, so each call
    // is more than a plain field assignment.
    for (const SaveSnapshot::Level& l : saved) {
        Record& r = records[l.index];
        r.id = static_cast<int>(l.index + 1);
        r.Completed(l.completed);
        r.Highscore(l.highScore);
        r.Most_Stars(l.mostStars);
        r.Best_time(l.bestTime);
        r.BailoutDistance(l.bailOut);
    }
}

} // namespace

// Cuts at the first colon: "a:b" gives "b", and a name without a colon comes back whole. The view
// points into `name`, so it must not outlive that text.
std::string_view localName(const char* name) {
    std::string_view n(name);
    const std::size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

std::optional<SaveSnapshot> SaveSnapshot::read(const pugi::xml_document& doc, const GameEconomy& shape,
                                               std::string& why) {
    // Pairs each element name with the setter for its value. The declared pointer type selects the
    // overload taking an int where a getter shares the name.
    static constexpr std::pair<const char*, void (UserStats::*)(int)> kStats[] = {
        {N::Exp, &UserStats::User_Expericence},
        {N::Level, &UserStats::User_Level},
        {N::SoftCurrency, &UserStats::User_Coins},
        {N::HardCurrency, &UserStats::User_Gems},
        {N::Stars, &UserStats::User_Stars},
        {N::CurrentCharacter, &UserStats::User_Current_Character},
        {N::CurrentVehicle, &UserStats::User_Current_Vehicle},
    };
    SaveSnapshot s;
    try {
        const pugi::xml_node root = doc.document_element();
        if (!isElement(root, "root")) {
            throw Unusable{"has no <root> element"};
        }
        // The version is optional: without the element `version_` stays unset, and applying leaves
        // the caller's number alone. If it is repeated, the last one counts.
        for (pugi::xml_node child : root.children()) {
            if (isElement(child, N::xmlConfigVersion)) {
                s.version_ = integer(child, N::value);
            }
        }
        // The section must exist, but a statistic missing from it is simply not collected.
        for (pugi::xml_node child : section(root, N::UserStatsRoot).children()) {
            for (const auto& [element, set] : kStats) {
                if (isElement(child, element)) {
                    s.stats_.push_back({set, integer(child, N::value)});
                }
            }
        }
        s.characters_ = readOwned(section(root, N::CharactersRoot), N::Character, shape.characters.size());
        s.vehicles_ = readOwned(section(root, N::VehiclesRoot), N::Vehicle, shape.vehicles.size());
        s.arcade_ = readLevels(root, kArcadeLevelNames, shape.level_details.size());
        s.racing_ = readLevels(root, kRacingLevelNames, shape.level_details_For_Racing.size());
        s.challenge_ = readLevels(root, kChallengeLevelNames, shape.level_details_For_Challenge.size());
        // Has to follow the reads above, since it needs both lists complete. A save whose values
        // are all well formed is still refused here if everything ends up locked.
        if (!anyUnlocked(shape.characters, s.characters_) || !anyUnlocked(shape.vehicles, s.vehicles_)) {
            throw Unusable{"leaves no character or no car to play with"};
        }
    } catch (const Unusable& u) {
        why = u.why;
        return std::nullopt;
    }
    return s;
}

// Checks nothing again: the positions were tested against the economy passed to the read, so `e`
// needs at least as many records in each list.
void SaveSnapshot::applyTo(GameEconomy& e, int& version) const {
    if (version_) {
        version = *version_;
    }
    for (const Stat& stat : stats_) {
        (e.userstats.*stat.set)(stat.value);
    }
    applyOwned(characters_, e.characters);
    applyOwned(vehicles_, e.vehicles);
    applyLevels(arcade_, e.level_details);
    applyLevels(racing_, e.level_details_For_Racing);
    applyLevels(challenge_, e.level_details_For_Challenge);
}

} // namespace game
