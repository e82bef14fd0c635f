#pragma once

#include "engine/platform/StandardModules.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/rewards/TreasureContent.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelLauncher.h"
#include "support/DataFixture.h"

#include <functional>
#include <memory>

namespace testing_support {

/// The game's own scenes with the modules a headless run has (input, null audio and renderer, UI),
/// fresh economy content and a data folder of their own.
class GameplayFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json",
                                              game::GameEconomy::shared()));
        ASSERT_FALSE(game::loadTreasureContent(game::defaultContentDir() + "/treasure.json",
                                               game::TreasureContent::shared()));
        engine::addStandardModules(eng());
        game::registerScenes(eng().scenes());
    }

    /// Loads the start-up scene asking for `level` of `mode`, with vehicle `car` equipped when given;
    /// with `autopilot` the built-in driver plays `levels` levels.
    game::Autopilot* play(int mode, int level, bool autopilot = true, int levels = 1, int car = -1) {
        game::LevelLauncher::requested = game::LevelLauncher::Choice{mode, level};
        eng().scenes().loadNow(0);
        // After the save file has been read, as the garage would.
        auto& cars = game::GameEconomy::shared().vehicles;
        for (std::size_t i = 0; car >= 0 && i < cars.size(); ++i) {
            cars[i].Equipped(static_cast<int>(i) == car);
        }
        if (!autopilot) {
            step(2);
            return nullptr;
        }
        auto& pilot = scene().createObject("Autopilot").addComponent<game::Autopilot>();
        pilot.levelsToPlay = levels;
        step(2);
        return &pilot;
    }

    /// Runs frames until `done` holds; false when `seconds` of headless time passed first.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        const long long frames = static_cast<long long>(seconds * 60.0);
        for (long long i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            step();
        }
        return done();
    }

    /// Runs until the autopilot is done or `seconds` of headless time have passed.
    void runUntilDone(const game::Autopilot& pilot, double seconds) {
        const long long frames = static_cast<long long>(seconds * 60.0);
        for (long long i = 0; i < frames && !pilot.finished(); ++i) {
            step();
        }
    }
};

} // namespace testing_support
