#pragma once

#include "engine/core/Entity.h"
#include "engine/platform/TextFile.h"
#include "game/data/EconomyManager.h"
#include "game/data/GameEconomy.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

using game::EconomyManager;
using game::GameEconomy;
namespace fs = std::filesystem;

/// 2 characters, 3 vehicles and 2 level records per mode, all authored as unlocked "wrongly" so the
/// first-run values visibly replace them.
inline GameEconomy smallEconomy() {
    GameEconomy e;
    for (int i = 1; i <= 2; ++i) {
        game::Character c;
        c.id = i;
        c.unlocked = true;
        e.characters.push_back(c);
    }
    for (int i = 1; i <= 3; ++i) {
        game::Vehicles v;
        v.id = i;
        v.unlocked = true;
        e.vehicles.push_back(v);
    }
    for (int i = 1; i <= 2; ++i) {
        e.level_details.emplace_back().id = i;
        e.level_details_For_Racing.emplace_back().id = i;
        e.level_details_For_Challenge.emplace_back().id = i;
    }
    return e;
}

/// A data folder and an EconomyManager over a small economy, made and restarted as processes would.
class SaveFixture : public DataFixture {
protected:
    /// Makes an EconomyManager the way the start-up scene does; it loads at once.
    EconomyManager& makeManager() {
        auto& go = scene().createObject("EconomyManager");
        go.setActive(false);
        auto& m = go.addComponent<EconomyManager>();
        m.Game_Eco = &economy;
        go.setActive(true);
        return m;
    }
    /// Drops the manager and starts over with fresh authored values, as a new process would.
    EconomyManager& restart() {
        if (EconomyManager* m = EconomyManager::instance.get()) {
            engine::destroy(&m->entity());
        }
        step();
        economy = smallEconomy();
        return makeManager();
    }
    std::string savePath() const { return (dataDir() / "GameSave01.dat").string(); }
    std::string fileText(const std::string& path) const { return engine::readTextFile(path).value_or(""); }
    void writeFile(const std::string& path, const std::string& text) const {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    GameEconomy economy = smallEconomy();
};

} // namespace testing_support
