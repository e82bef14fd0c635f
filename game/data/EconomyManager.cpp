#include "game/data/EconomyManager.h"

#include "engine/core/Entity.h"
#include "engine/core/KeepFirst.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/data/SaveFileNames.h"
#include "game/data/SaveFileStore.h"
#include "game/data/WriteThrough.h"

#include <cstring>
#include <optional>

namespace game {

engine::Ref<EconomyManager> EconomyManager::instance;

namespace {

using N = SaveFileNames;

std::string_view localName(const char* name) {
    std::string_view n(name);
    const std::size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

std::optional<bool> parseBool(std::string_view s) {
    auto lower = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (lower(s, "true")) {
        return true;
    }
    if (lower(s, "false")) {
        return false;
    }
    return std::nullopt;
}

/// Reads one element's values; a value that does not parse stops the load at that element.
class ElementReader {
public:
    explicit ElementReader(const pugi::xml_node& node) : node_(node) {}
    std::optional<int> integer(const char* attr) const {
        return engine::parseInt(node_.attribute(attr).value());
    }
    std::optional<float> number(const char* attr) const {
        return engine::parseFloat(node_.attribute(attr).value());
    }
    std::optional<bool> flag(const char* attr) const { return parseBool(node_.attribute(attr).value()); }

private:
    const pugi::xml_node& node_;
};

bool stop(const pugi::xml_node& node, const char* why) {
    engine::Log::error(std::string("Save file load stopped at <") + node.name() + " id=\"" +
                       node.attribute(N::id).value() + "\">: " + why);
    return false;
}

/// Applies one owned-flag record list ("Character" or "Vehicle" elements).
template <class Record>
bool applyOwned(const pugi::xml_node& section, const char* element, std::vector<Record>& records) {
    for (pugi::xml_node child : section.children()) {
        if (child.type() != pugi::node_element || localName(child.name()) != element) {
            continue;
        }
        const ElementReader r(child);
        const auto id = r.integer(N::id);
        if (!id || *id < 1 || *id > static_cast<int>(records.size())) {
            return stop(child, "id outside the records");
        }
        const auto unlocked = r.flag(N::unlocked);
        const auto equipped = r.flag(N::equipped);
        if (!unlocked || !equipped) {
            return stop(child, "flag is not True or False");
        }
        Record& rec = records[static_cast<std::size_t>(*id - 1)];
        rec.id = *id;
        rec.Unlocked(*unlocked);
        rec.Equipped(*equipped);
    }
    return true;
}

template <class Record>
bool applyLevels(const pugi::xml_node& section, std::vector<Record>& records) {
    const LevelSaveNames& names = Record::saveNames();
    for (pugi::xml_node child : section.children()) {
        if (child.type() != pugi::node_element || localName(child.name()) != names.element) {
            continue;
        }
        const ElementReader r(child);
        const auto id = r.integer(N::id);
        if (!id || *id < 1 || *id > static_cast<int>(records.size())) {
            return stop(child, "id outside the records");
        }
        const auto completed = r.flag(names.completed);
        const auto highScore = r.integer(names.highScore);
        const auto mostStars = r.integer(names.mostStars);
        const auto bestTime = r.number(names.bestTime);
        const auto bailOut = r.number(names.bailOutDistance);
        if (!completed || !highScore || !mostStars || !bestTime || !bailOut) {
            return stop(child, "a value does not parse");
        }
        Record& rec = records[static_cast<std::size_t>(*id - 1)];
        rec.id = *id;
        rec.Completed(*completed);
        rec.Highscore(*highScore);
        rec.Most_Stars(*mostStars);
        rec.Best_time(*bestTime);
        rec.BailoutDistance(*bailOut);
    }
    return true;
}

bool applyUserStats(const pugi::xml_node& section, UserStats& s) {
    struct Stat {
        const char* element;
        void (UserStats::*set)(int);
    };
    static constexpr Stat kStats[] = {
        {N::Exp, &UserStats::User_Expericence},
        {N::Level, &UserStats::User_Level},
        {N::SoftCurrency, &UserStats::User_Coins},
        {N::HardCurrency, &UserStats::User_Gems},
        {N::Stars, &UserStats::User_Stars},
        {N::CurrentCharacter, &UserStats::User_Current_Character},
        {N::CurrentVehicle, &UserStats::User_Current_Vehicle},
    };
    for (pugi::xml_node child : section.children()) {
        for (const Stat& stat : kStats) {
            if (child.type() == pugi::node_element && localName(child.name()) == stat.element) {
                const auto v = ElementReader(child).integer(N::value);
                if (!v) {
                    return stop(child, "value does not parse");
                }
                (s.*stat.set)(*v);
            }
        }
    }
    return true;
}

template <class Record>
void appendOwned(pugi::xml_node root, const char* section, const char* element,
                 const std::vector<Record>& records) {
    pugi::xml_node s = root.append_child(section);
    for (std::size_t i = 0; i < records.size(); ++i) {
        pugi::xml_node e = s.append_child(element);
        e.append_attribute(N::id) = static_cast<int>(i + 1);
        e.append_attribute(N::unlocked) = std::string(engine::boolText(records[i].unlocked)).c_str();
        e.append_attribute(N::equipped) = std::string(engine::boolText(records[i].equipped)).c_str();
    }
}

template <class Record>
void appendLevels(pugi::xml_node root, const std::vector<Record>& records) {
    const LevelSaveNames& names = Record::saveNames();
    pugi::xml_node s = root.append_child(names.root);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Record& r = records[i];
        pugi::xml_node e = s.append_child(names.element);
        e.append_attribute(N::id) = static_cast<int>(i + 1);
        e.append_attribute(names.completed) = std::string(engine::boolText(r.completed)).c_str();
        e.append_attribute(names.highScore) = r.highscore;
        e.append_attribute(names.mostStars) = r.most_Stars;
        e.append_attribute(names.bestTime) = engine::floatText(r.best_time).c_str();
        e.append_attribute(names.bailOutDistance) = engine::floatText(r.bailoutDistance).c_str();
    }
}

void setAttribute(pugi::xml_node node, const std::string& attribute, const std::string& text) {
    pugi::xml_attribute a = node.attribute(attribute.c_str());
    if (!a) {
        a = node.append_attribute(attribute.c_str());
    }
    a.set_value(text.c_str());
}

pugi::xml_node firstNamed(const pugi::xml_document& doc, const std::string& name) {
    return doc.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name.c_str()) == 0;
    });
}

bool hasRootChild(const pugi::xml_document& doc) {
    return doc.document_element().first_child();
}

} // namespace

void EconomyManager::Awake() {
    if (engine::keepFirst(instance, *this)) {
        Load();
    }
}

std::string EconomyManager::PathForDocumentsFile(const std::string& filename) const {
    // On this platform the save file sits in the parent folder of the application data folder.
    std::string dataPath = engine::Paths::current().applicationDataPath().string();
    while (dataPath.size() > 1 && dataPath.back() == '/') {
        dataPath.pop_back();
    }
    const std::size_t slash = dataPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : dataPath.substr(0, slash);
    return folder + "/" + filename;
}

void EconomyManager::createFirstRunFile() {
    Save();
    firstRun = true;
    // The full save right after writes every first-run value, so the setters' single-attribute writes
    // (hundreds of file rewrites) would only cost time.
    fillingFirstRun_ = true;
    LoadDataFirstTime();
    fillingFirstRun_ = false;
    Save();
}

void EconomyManager::Load() {
    if (!Game_Eco) {
        engine::Log::error("EconomyManager has no economy to load into");
        return;
    }
    const std::string path = PathForDocumentsFile(saveFileName);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        firstRun = false;
    } else {
        createFirstRunFile();
    }
    std::optional<pugi::xml_document> doc = SaveFileStore::read(path);
    if (!doc) {
        const std::string aside = SaveFileStore::keepAside(path);
        if (SaveFileStore::restoreBackup(path)) {
            engine::Log::error("Save file unreadable; kept as " + aside + " and restored the backup");
        } else {
            engine::Log::error("Save file unreadable and no readable backup; kept as " + aside +
                               " and starting afresh");
            createFirstRunFile();
        }
        doc = SaveFileStore::read(path);
        if (!doc) {
            engine::Log::error("Save file still unreadable; progress stays in memory this run");
            return;
        }
    }
    inLoading = true;
    apply(doc->document_element());
    inLoading = false;
}

void EconomyManager::apply(const pugi::xml_node& root) {
    GameEconomy& e = *Game_Eco;
    for (pugi::xml_node section : root.children()) {
        if (section.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = localName(section.name());
        bool ok = true;
        if (name == N::xmlConfigVersion) {
            const auto v = engine::parseInt(section.attribute(N::value).value());
            ok = v ? (saveFileVersion = *v, true) : stop(section, "version does not parse");
        } else if (name == N::UserStatsRoot) {
            ok = applyUserStats(section, e.userstats);
        } else if (name == N::CharactersRoot) {
            ok = applyOwned(section, N::Character, e.characters);
        } else if (name == N::VehiclesRoot) {
            ok = applyOwned(section, N::Vehicle, e.vehicles);
        } else if (name == N::LevelsRoot) {
            ok = applyLevels(section, e.level_details);
        } else if (name == N::LevelsRoot_Racing) {
            ok = applyLevels(section, e.level_details_For_Racing);
        } else if (name == N::LevelsRoot_Challenge) {
            ok = applyLevels(section, e.level_details_For_Challenge);
        }
        if (!ok) {
            return;
        }
    }
}

pugi::xml_document EconomyManager::build() const {
    const GameEconomy& e = *Game_Eco;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("root");
    root.append_child(N::xmlConfigVersion).append_attribute(N::value) = saveFileVersion;
    pugi::xml_node stats = root.append_child(N::UserStatsRoot);
    const UserStats& s = e.userstats;
    const std::pair<const char*, int> values[] = {
        {N::Exp, s.user_Expericence},
        {N::Level, s.user_Level},
        {N::SoftCurrency, s.user_Coins},
        {N::HardCurrency, s.user_Gems},
        {N::Stars, s.user_Stars},
        {N::CurrentCharacter, s.user_Current_Character},
        {N::CurrentVehicle, s.user_Current_Vehicle},
    };
    for (const auto& [element, v] : values) {
        stats.append_child(element).append_attribute(N::value) = v;
    }
    appendOwned(root, N::CharactersRoot, N::Character, e.characters);
    appendOwned(root, N::VehiclesRoot, N::Vehicle, e.vehicles);
    appendLevels(root, e.level_details);
    appendLevels(root, e.level_details_For_Racing);
    appendLevels(root, e.level_details_For_Challenge);
    return doc;
}

void EconomyManager::Save() {
    if (inLoading || !Game_Eco) {
        return;
    }
    const pugi::xml_document doc = build();
    if (hasRootChild(doc)) {
        SaveFileStore::write(PathForDocumentsFile(saveFileName), doc);
    }
}

void EconomyManager::LoadDataFirstTime() {
    GameEconomy& e = *Game_Eco;
    UserStats& s = e.userstats;
    s.User_Expericence(0);
    s.User_Level(0);
    s.User_Coins(0);
    s.User_Stars(0);
    s.User_Gems(0);
    s.User_Current_Vehicle(0);
    s.User_Current_Character(0);
    for (std::size_t i = 0; i < e.characters.size(); ++i) {
        e.characters[i].Unlocked(i == 0);
        e.characters[i].Equipped(i == 0);
    }
    for (std::size_t i = 0; i < e.vehicles.size(); ++i) {
        e.vehicles[i].Unlocked(i == 0);
        e.vehicles[i].Equipped(i == 0);
    }
    auto reset = [](auto& records) {
        for (auto& r : records) {
            r.Completed(false);
            r.Highscore(0);
            r.Most_Stars(0);
            r.Best_time(0.0f);
            r.BailoutDistance(0.0f);
        }
    };
    reset(e.level_details);
    reset(e.level_details_For_Racing);
    reset(e.level_details_For_Challenge);
    engine::Preferences& prefs = engine::Preferences::current();
    prefs.setInt("LevelsUnlocked", 1);
    prefs.setInt("loadfirsttime", 1);
}

void EconomyManager::SaveAttributeValue(const std::string& parent, const std::string& element,
                                        const std::string& attribute, const std::string& text) {
    if (writeDeferred()) {
        return;
    }
    const std::string path = PathForDocumentsFile(saveFileName);
    std::optional<pugi::xml_document> doc = SaveFileStore::read(path);
    if (!doc) {
        return;
    }
    pugi::xml_node p = firstNamed(*doc, parent);
    for (pugi::xml_node child : p.children()) {
        if (child.type() == pugi::node_element && localName(child.name()) == element) {
            setAttribute(child, attribute, text);
            break;
        }
    }
    if (hasRootChild(*doc)) {
        SaveFileStore::write(path, *doc);
    }
}

bool EconomyManager::updateById(const std::string& parent, const std::string& element, int id,
                                const std::string& attribute, const std::string& text) {
    const std::string path = PathForDocumentsFile(saveFileName);
    std::optional<pugi::xml_document> doc = SaveFileStore::read(path);
    if (!doc) {
        return false;
    }
    pugi::xml_node p = firstNamed(*doc, parent);
    if (!p) {
        return false;
    }
    for (pugi::xml_node child : p.children()) {
        if (child.type() != pugi::node_element || localName(child.name()) != element) {
            continue;
        }
        const auto childId = engine::parseInt(child.attribute(N::id).value());
        if (!childId) {
            return false;
        }
        if (*childId == id) {
            setAttribute(child, attribute, text);
            break;
        }
    }
    return !hasRootChild(*doc) || SaveFileStore::write(path, *doc);
}

void EconomyManager::SaveAttributeValueById(const std::string& parent, const std::string& element, int id,
                                            const std::string& attribute, const std::string& text) {
    if (writeDeferred()) {
        return;
    }
    if (updateById(parent, element, id, attribute, text)) {
        return;
    }
    // Rebuild the file from memory, read it back and try once more; never loop.
    Save();
    Load();
    if (!updateById(parent, element, id, attribute, text)) {
        engine::Log::error("Save file update failed twice; " + parent + "/" + element + " id " +
                           std::to_string(id) + " " + attribute + " stays in memory");
    }
}

void writeThroughById(const char* parent, const char* element, int id, const char* attribute,
                      const std::string& text) {
    if (EconomyManager* m = EconomyManager::instance.get()) {
        m->SaveAttributeValueById(parent, element, id, attribute, text);
    }
}

void writeThroughByElement(const char* parent, const char* element, const char* attribute,
                           const std::string& text) {
    if (EconomyManager* m = EconomyManager::instance.get()) {
        m->SaveAttributeValue(parent, element, attribute, text);
    }
}

} // namespace game
