#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/StandardModules.h"
#include "engine/util/Log.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelLauncher.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

// A headless run of an Arcade level with the autopilot at the wheel, past the countdown and the
// slingshot: the frame the game spends while a level is being driven (logic, physics, cameras, UI,
// mixing; drawing goes to the null renderer).
class DrivenLevel {
public:
    explicit DrivenLevel(int level)
        : dir_(std::filesystem::temp_directory_path() / "stuntcar-bench-gameplay") {
        engine::Log::setEcho(false);
        std::filesystem::remove_all(dir_);
        engine::Paths::setCurrent(engine::Paths(dir_, [](std::string_view) { return std::nullopt; }));
        engine::Preferences::setCurrent(&prefs_);
        game::loadEconomyContent(game::defaultContentDir() + "/economy.json", game::GameEconomy::shared());
        engine_ = std::make_unique<engine::Engine>();
        engine::addStandardModules(*engine_);
        game::registerScenes(engine_->scenes());
        game::LevelLauncher::requested = game::LevelLauncher::Choice{1, level};
        engine_->scenes().loadNow(0);
        engine_->scenes().activeScene()->createObject("Autopilot").addComponent<game::Autopilot>();
        // Drop-in, countdown, slingshot and the first stretch of road.
        engine_->runFrames(60 * 20);
    }
    ~DrivenLevel() {
        engine_.reset();
        engine::Preferences::setCurrent(nullptr);
        std::filesystem::remove_all(dir_);
    }

    void frame() { engine_->runFrames(1); }
    /// Runs one second of headless (simulated) time.
    void second() { engine_->runFrames(kFramesPerSecond); }
    /// Physics steps run so far.
    unsigned long long physicsSteps() const { return engine_->physicsSteps(); }

    static constexpr long long kFramesPerSecond = 60;

private:
    std::filesystem::path dir_;
    engine::MemoryPreferences prefs_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_DrivenLevelFrame(benchmark::State& state) {
    DrivenLevel level(12);
    for (auto _ : state) {
        level.frame();
    }
}
BENCHMARK(BM_DrivenLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// The level with the most machines and pickups (29), a simulated second per iteration, through its
// presses, barriers, boxes and blockers; level 30, as long but without machines, for comparison.
// "per_step" is CPU time per physics step; "x_realtime" how many simulated seconds pass per CPU second.
void BM_MachineLevelSecond(benchmark::State& state) {
    DrivenLevel level(static_cast<int>(state.range(0)));
    const unsigned long long before = level.physicsSteps();
    for (auto _ : state) {
        level.second();
    }
    const auto steps = static_cast<double>(level.physicsSteps() - before);
    state.counters["per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MachineLevelSecond)
    ->Arg(29)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(5);

} // namespace
