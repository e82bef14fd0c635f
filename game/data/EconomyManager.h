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
    /// Shows waiting player notices once the platform's notice is up.
    void Update() override;

    /// Chooses the newest save that checks out in full (the file, a write's leftover, the backup or the
    /// previous launch's copy), keeping unusable files aside, and applies it to `Game_Eco`; with none,
    /// makes the first-run file. A recovery logs one line and posts a notice for the player.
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
    void resetToFirstRunValues();
    void setFirstRunKeys();
    bool writeDeferred() const { return inLoading || fillingFirstRun_; }
    bool usable(const pugi::xml_document& doc, std::string& why) const;
    bool saveNow();
    bool writeChecked(const pugi::xml_document& doc, const std::string& path);
    pugi::xml_document build() const;

    bool fillingFirstRun_ = false;
    // Set once the economy holds a whole profile (a checked load or the first-run values).
    bool loaded_ = false;
    // The previous launch's copy is taken by the first load of the process only.
    bool generationKept_ = false;
};

} // namespace game
