#pragma once

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/util/Clock.h"
#include "engine/util/ManualClock.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/EconomyContent.h"
#include "game/level/FlowManager.h"
#include "game/level/GameManagerScript.h"
#include "game/rewards/TreasureContent.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/scenes/treasure/TreasureBuilder.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace testing_support {

/// The chest manager as the start-up scene makes it, over the authored chests, with a clock the test
/// moves, in-memory preferences, a data folder of its own and scripted fingers.
class TreasureFixture : public UiFixture {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::temp_directory_path() /
                   (std::string("stuntcar-chest-") + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dataDir_);
        engine::Paths::setCurrent(engine::Paths(dataDir_, [](std::string_view) { return std::nullopt; }));
        engine::Preferences::setCurrent(&prefs_);
        engine::Clock::setCurrent(&clock_);
        saved_ = game::TreasureContent::shared();
        const auto error = game::loadTreasureContent(game::defaultContentDir() + "/treasure.json",
                                                     game::TreasureContent::shared());
        ASSERT_FALSE(error) << *error;
        UiFixture::SetUp();
        eng().addModule<engine::Input>();
        game::GameManagerScript::_currLevelSelected = 1;
    }
    void TearDown() override {
        UiFixture::TearDown();
        game::TreasureContent::shared() = saved_;
        engine::Clock::setCurrent(nullptr);
        engine::Preferences::setCurrent(nullptr);
        std::filesystem::remove_all(dataDir_);
    }

    /// The manager built and started, as after a launch.
    game::TreasureManager& launch() {
        game::TreasureBuilder::build(scene());
        step(2);
        return manager();
    }
    /// The app, quit already, starts again: the manager and its stage go, a new one is made.
    game::TreasureManager& relaunch() {
        engine::destroy(&manager().entity());
        step();
        game::TreasureManager::resetClassState();
        return launch();
    }
    game::TreasureManager& manager() { return *game::TreasureManager::instance; }
    game::TreasureReveal& reveal() { return *manager().reveal; }

    engine::Entity& find(const std::string& name) {
        engine::Entity* e = engine::Entity::find(name);
        EXPECT_TRUE(e) << name;
        return *e;
    }
    bool shown(const std::string& name) { return game::ScreenTouch::shown(engine::Entity::find(name)); }
    /// A finger on the button named `name` under `under`; false when it does not show.
    bool tap(const std::string& under, const std::string& name) {
        const bool tapped = game::ScreenTouch::tap(
            game::ScreenTouch::buttonNamed(engine::Entity::find(under), name), kFinger);
        step(4);
        return tapped;
    }
    /// A finger on the 3D chest of the stage, where the stage camera shows it.
    void tapChest() {
        engine::Camera* cam = find("TreasureCamera").getComponent<engine::Camera>();
        const engine::Vector3 at = find("tool box").transform().position();
        const engine::Vector3 screen = cam->worldToScreenPoint(at);
        game::ScreenTouch::script()->tap({screen.x, screen.y}, kFinger);
        step(3);
    }
    /// Frames for `seconds` with the device clock keeping pace, as on a device.
    void live(double seconds) {
        simulate(seconds);
        clock_.advance(seconds);
    }
    std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string("(none)"); }
    int pref(const std::string& key) { return prefs_.getInt(key, 0); }

    static constexpr std::int64_t kFinger = 7;
    engine::ManualClock clock_{*engine::DateTime::fromParts(2026, 5, 10, 9, 0, 0)};
    engine::MemoryPreferences prefs_;

private:
    std::filesystem::path dataDir_;
    game::TreasureContent saved_;
};

} // namespace testing_support
