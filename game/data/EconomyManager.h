#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <pugixml.hpp>
#include <string>

namespace game {

class GameEconomy;

/// Owner of the save file: loads it into the shared economy at creation (making it on the first run)
/// and writes every progress change through at once, one attribute at a time. One instance per process;
/// it survives scene loads and a later copy destroys itself.
class EconomyManager : public engine::Component {
public:
    GameEconomy* Game_Eco = nullptr;
    std::string saveFileName = "GameSave01.dat";
    int saveFileVersion = 1;
    bool firstRun = false;
    bool inLoading = false;

    /// The live instance (null before the start-up scene made one).
    static engine::Ref<EconomyManager> instance;

    void Awake() override;

    /// Makes the file on the first run, then reads it into `Game_Eco`. An unreadable file is replaced by
    /// its backup, or kept aside and started afresh; the player's file is never deleted.
    void Load();
    /// Rewrites the whole file from `Game_Eco`.
    void Save();
    /// Sets the first-run progress values and preference keys.
    void LoadDataFirstTime();
    /// Sets one attribute of the first `element` under the first `parent`.
    void SaveAttributeValue(const std::string& parent, const std::string& element,
                            const std::string& attribute, const std::string& text);
    /// Sets one attribute of the `element` under `parent` whose id is `id`; on failure rebuilds the file
    /// from memory and retries once.
    void SaveAttributeValueById(const std::string& parent, const std::string& element, int id,
                                const std::string& attribute, const std::string& text);
    /// Full path of a file in the save folder.
    std::string PathForDocumentsFile(const std::string& filename) const;

private:
    bool updateById(const std::string& parent, const std::string& element, int id,
                    const std::string& attribute, const std::string& text);
    void createFirstRunFile();
    bool writeDeferred() const { return inLoading || fillingFirstRun_; }
    void apply(const pugi::xml_node& root);
    pugi::xml_document build() const;

    bool fillingFirstRun_ = false;
};

} // namespace game
