/*
 * Loads, rebuilds and patches the player's save file, an XML copy of the progress held by the
 * economy in memory. Awake loads it for the one instance that is kept; later changes arrive
 * through writeThroughById and writeThroughByElement, which alter a single attribute on disk or,
 * when the file is not usable, have it built again from memory. inLoading and loaded_ keep saveNow
 * from writing a profile that is only partly in memory. All writes here end in writeChecked, which
 * refuses a document that could not be read back. Game_Eco has to be set before Awake, or nothing
 * is loaded or saved.
 */
#include "game/data/EconomyManager.h"

#include "engine/core/Entity.h"
#include "engine/core/KeepFirst.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/data/PlayerNotice.h"
#include "game/data/SaveFileNames.h"
#include "game/data/SaveFileStore.h"
#include "game/data/SaveRecovery.h"
#include "game/data/SaveSnapshot.h"
#include "game/data/WriteThrough.h"

#include <cstring>
#include <optional>

namespace game {

engine::Ref<EconomyManager> EconomyManager::instance;

namespace {

using N = SaveFileNames;

template <class Record>
void appendOwned(pugi::xml_node root, const char* section, const char* element,
                 const std::vector<Record>& records) {
    pugi::xml_node s = root.append_child(section);
    for (std::size_t i = 0; i < records.size(); ++i) {
        pugi::xml_node e = s.append_child(element);
        // The id comes from the position, index 0 becoming id 1. This matches the content file,
        // whose records must be numbered in the same way.
        e.append_attribute(N::id) = static_cast<int>(i + 1);
        // The temporary string lives to the end of the statement, and pugixml copies the text into
        // the document before that.
        e.append_attribute(N::unlocked) = std::string(engine::boolText(records[i].unlocked)).c_str();
        e.append_attribute(N::equipped) = std::string(engine::boolText(records[i].equipped)).c_str();
    }
}

template <class Record>
void appendLevels(pugi::xml_node root, const std::vector<Record>& records) {
    // Each record type brings its own section, element and attribute names, so this one function
    // writes all three level lists.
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
    // An absent attribute comes back as an empty handle. Adding it then lets an element that lacks
    // it still take the value.
    if (!a) {
        a = node.append_attribute(attribute.c_str());
    }
    a.set_value(text.c_str());
}

// Finds the first element of that name in document order, at any depth. With none it returns an
// empty node, which tests false and has no children to loop over.
pugi::xml_node firstNamed(const pugi::xml_document& doc, const std::string& name) {
    return doc.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name.c_str()) == 0;
    });
}

bool hasRootChild(const pugi::xml_document& doc) {
    // A document without any element gives an empty handle here, and that has no child either, so
    // the answer is false and not a crash.
    return doc.document_element().first_child();
}

} // namespace

void EconomyManager::Awake() {
    // A later instance that keepFirst turns away must not load, since that would overwrite the
    // economy the first one is using.
    if (engine::keepFirst(instance, *this)) {
        Load();
    }
}

void EconomyManager::Update() {
    PlayerNotice::deliver();
}

std::string EconomyManager::PathForDocumentsFile(const std::string& filename) const {
    // On this platform the save file sits in the parent folder of the application data folder.
    std::string dataPath = engine::Paths::current().applicationDataPath().string();
    // Trailing slashes go first, or the search below would stop at the last one and give the data
    // folder itself: both /a/data and /a/data/ must lead to /a.
    while (dataPath.size() > 1 && dataPath.back() == '/') {
        dataPath.pop_back();
    }
    const std::size_t slash = dataPath.rfind('/');
    // Without any slash the file goes to the working directory. For /data the folder is empty, and
    // adding the slash puts the file in the root.
    const std::string folder = slash == std::string::npos ? std::string(".") : dataPath.substr(0, slash);
    return folder + "/" + filename;
}

void EconomyManager::createFirstRunFile() {
    firstRun = true;
    // One full save writes every first-run value, so the setters' single-attribute writes (hundreds of
    // file rewrites) would only cost time.
    fillingFirstRun_ = true;
    resetToFirstRunValues();
    fillingFirstRun_ = false;
    // Has to be set before saveNow, which refuses to write while it is false.
    loaded_ = true;
    // The flags say the first run is done only once its file is complete on disk; a kill before that
    // makes the next start a first run again.
    if (saveNow()) {
        setFirstRunKeys();
    } else {
        engine::Log::error("First-run save could not be written; it is made again at the next start");
    }
}

bool EconomyManager::usable(const pugi::xml_document& doc, std::string& why) const {
    // Reads a full snapshot and drops it. Load uses the same read, so a document that passes here
    // is one that Load can apply.
    return SaveSnapshot::read(doc, *Game_Eco, why).has_value();
}

void EconomyManager::Load() {
    if (!Game_Eco) {
        engine::Log::error("EconomyManager has no economy to load into");
        return;
    }
    const std::string path = PathForDocumentsFile(saveFileName);
    // The last argument turns false once a load has come this far, so the reload made by
    // SaveAttributeValueById does not pass true again.
    const SaveRecovery::Choice choice = SaveRecovery::choose(
        path, [this](const pugi::xml_document& doc, std::string& why) { return usable(doc, why); },
        !generationKept_);
    generationKept_ = true;
    std::string recovery = choice.recovery;
    if (!choice.doc) {
        // The key is 1 only after a first run was completed, so having no save then means a loss
        // and the player is told. On a new install, with no recovery text from the choice, the
        // fresh start stays silent.
        if (engine::Preferences::current().getInt("loadfirsttime", 0) == 1) {
            recovery +=
                std::string(recovery.empty() ? "" : "; ") + "no usable save although the game has run before";
        }
        if (!recovery.empty()) {
            recovery = "Save file recovered: " + recovery + "; starting afresh";
        }
        createFirstRunFile();
    } else {
        firstRun = false;
        std::string why;
        const std::optional<SaveSnapshot> snapshot = SaveSnapshot::read(*choice.doc, *Game_Eco, why);
        // While this is set saveNow returns at once, so a save asked for during applyTo cannot put
        // a half-filled economy on disk.
        inLoading = true;
        // The snapshot is used without a test, which relies on choose handing back only documents
        // that usable accepted.
        snapshot->applyTo(*Game_Eco, saveFileVersion);
        inLoading = false;
        loaded_ = true;
    }
    if (!recovery.empty()) {
        engine::Log::error(recovery);
        PlayerNotice::post(PlayerNotice::kRecovered);
    }
}

// Makes the whole document from memory and reads nothing from disk, which is why it can replace a
// damaged file. Game_Eco must not be null; saveNow checks that first.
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

// Drops the result. Code that must know whether the file was written calls saveNow, as
// createFirstRunFile does before it sets its keys.
void EconomyManager::Save() {
    saveNow();
}

bool EconomyManager::saveNow() {
    // Only a fully loaded profile is written: a file rebuilt from half the values would lose the rest.
    if (inLoading || !Game_Eco || !loaded_) {
        return false;
    }
    return writeChecked(build(), PathForDocumentsFile(saveFileName));
}

bool EconomyManager::writeChecked(const pugi::xml_document& doc, const std::string& path) {
    std::string why;
    // The new document must pass the test used for loading, before anything on disk is touched;
    // when it fails, the file in place stays as it is.
    if (!hasRootChild(doc) || !usable(doc, why)) {
        engine::Log::error("Save file not written: the new text " + why);
        return false;
    }
    // The file in place becomes the backup only when it checks out itself.
    const std::optional<pugi::xml_document> current = SaveFileStore::read(path);
    return SaveFileStore::write(path, doc, current && usable(*current, why));
}

void EconomyManager::LoadDataFirstTime() {
    resetToFirstRunValues();
    setFirstRunKeys();
}

void EconomyManager::setFirstRunKeys() {
    engine::Preferences& prefs = engine::Preferences::current();
    prefs.setInt("LevelsUnlocked", 1);
    prefs.setInt("loadfirsttime", 1);
}

// Afterwards only the first character and the first vehicle are unlocked and equipped, and all
// level results are back to zero. Names, prices and level targets are not touched, as they come
// from the content file.
void EconomyManager::resetToFirstRunValues() {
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
    // A generic lambda, because the three level lists hold different record types that share these
    // setters.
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
}

void EconomyManager::SaveAttributeValue(const std::string& parent, const std::string& element,
                                        const std::string& attribute, const std::string& text) {
    // A deferred write leaves the file alone. The first-run fill counts on this, as
    // createFirstRunFile saves everything in one go afterwards.
    if (writeDeferred()) {
        return;
    }
    const std::string path = PathForDocumentsFile(saveFileName);
    std::optional<pugi::xml_document> doc = SaveFileStore::read(path);
    std::string why;
    if (!doc || !usable(*doc, why)) {
        // The value is already in memory: the whole file is made again from there.
        saveNow();
        return;
    }
    pugi::xml_node p = firstNamed(*doc, parent);
    for (pugi::xml_node child : p.children()) {
        if (child.type() == pugi::node_element && localName(child.name()) == element) {
            setAttribute(child, attribute, text);
            break;
        }
    }
    writeChecked(*doc, path);
}

// Returns false when the file cannot be read or used, lacks the section, has an id that is not a
// number before the wanted one, or cannot be written. SaveAttributeValueById takes that as the
// sign to rebuild the file.
bool EconomyManager::updateById(const std::string& parent, const std::string& element, int id,
                                const std::string& attribute, const std::string& text) {
    const std::string path = PathForDocumentsFile(saveFileName);
    std::optional<pugi::xml_document> doc = SaveFileStore::read(path);
    std::string why;
    if (!doc || !usable(*doc, why)) {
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
        // Gives up even though the wanted id may come later: the rebuild that follows writes all
        // ids anew from the positions.
        if (!childId) {
            return false;
        }
        if (*childId == id) {
            setAttribute(child, attribute, text);
            break;
        }
    }
    return writeChecked(*doc, path);
}

void EconomyManager::SaveAttributeValueById(const std::string& parent, const std::string& element, int id,
                                            const std::string& attribute, const std::string& text) {
    if (writeDeferred()) {
        return;
    }
    // The usual way ends here: one read, one attribute changed, one checked write.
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
    // With no manager set the call does nothing, and the new value lives in memory only.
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
