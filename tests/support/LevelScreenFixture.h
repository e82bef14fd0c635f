#pragma once

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"
#include "game/data/GameEconomy.h"
#include "game/level/LevelSetting.h"
#include "game/scenes/menu/LevelScreenBuilder.h"

#include <initializer_list>
#include <vector>

namespace testing_support {

/// The level screen alone: a menu canvas with the screen's panel built by its builder, the screen's
/// component reading an economy of its own (30 records per mode, none completed), in-memory preferences
/// and scripted input.
class LevelScreenFixture : public UiFixture {
protected:
    void SetUp() override {
        engine::Preferences::setCurrent(&prefs_);
        UiFixture::SetUp();
        input_ = &eng().addModule<engine::Input>();
        economy_.level_details.resize(game::LevelSetting::kLevelsPerMode);
        economy_.level_details_For_Racing.resize(game::LevelSetting::kLevelsPerMode);
        economy_.level_details_For_Challenge.resize(game::LevelSetting::kLevelsPerMode);
    }
    void TearDown() override {
        UiFixture::TearDown();
        engine::Preferences::setCurrent(nullptr);
    }

    /// Builds the screen into a panel of a fresh canvas and lets it start.
    game::LevelSetting& build() {
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder panel = canvas.child("LevelScreen");
        panel.stretch();
        panel_ = &panel.go();
        levels_ = &scene().createObject("LevelSetting").addComponent<game::LevelSetting>();
        game::LevelScreenBuilder::build(scene(), panel.go(), *levels_);
        levels_->_gameEconomy = &economy_;
        step(2);
        return *levels_;
    }

    /// Marks records (1-based level numbers) of a mode's list completed.
    void complete(int mode, std::initializer_list<int> levels) {
        for (int level : levels) {
            const auto i = static_cast<std::size_t>(level - 1);
            if (mode == 1) {
                economy_.level_details[i].completed = true;
            } else if (mode == 2) {
                economy_.level_details_For_Racing[i].completed = true;
            } else {
                economy_.level_details_For_Challenge[i].completed = true;
            }
        }
    }

    /// The button of a level (1-based) and one of its children.
    engine::Entity& button(int level) { return *levels_->_levels[static_cast<std::size_t>(level - 1)]; }
    engine::Entity& child(int level, std::size_t index) { return *button(level).child(index); }
    bool locked(int level) { return child(level, game::LevelSetting::kLockChild).activeSelf(); }

    engine::MemoryPreferences prefs_;
    engine::Input* input_ = nullptr;
    game::GameEconomy economy_;
    engine::Entity* panel_ = nullptr;
    game::LevelSetting* levels_ = nullptr;
};

} // namespace testing_support
