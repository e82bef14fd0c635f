/*
 * Times a single level flag being set on the economy data while an engine runs a scene whose
 * EconomyManager is bound to that data. Paths and preferences are first pointed at a temporary
 * folder and an in-memory store, and both are given up again after the timed loop.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/util/Log.h"
#include "game/data/EconomyContent.h"
#include "game/data/EconomyManager.h"
#include "game/data/GameEconomy.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

/// One write-through on the shipped content: parse the save file, change one attribute, replace the
/// file crash-safely.
void BM_SaveFileWriteThrough(benchmark::State& state) {
    engine::Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / "stuntcar-bench-save";
    std::filesystem::remove_all(dir);
    engine::Paths::setCurrent(engine::Paths(dir, [](std::string_view) { return std::nullopt; }));
    engine::MemoryPreferences prefs;
    engine::Preferences::setCurrent(&prefs);
    game::GameEconomy economy;
    if (auto error = game::loadEconomyContent(game::defaultContentDir() + "/economy.json", economy)) {
        state.SkipWithError(error->c_str());
        return;
    }
    {
        // The block ends the engine before the preferences pointer is cleared and the folder
        // removed. The economy is declared outside it because the manager holds its address.
        engine::Engine eng;
        eng.scenes().registerScene(0, "Bench", [&](engine::Scene& s) {
            s.createObject("EconomyManager").addComponent<game::EconomyManager>().Game_Eco = &economy;
        });
        eng.scenes().loadNow(0);
        bool on = false;
        for (auto _ : state) {
            // Flipping the flag makes each write differ from the one before.
            on = !on;
            economy.level_details[12].Completed(on);
        }
    }
    engine::Preferences::setCurrent(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFileWriteThrough)->Unit(benchmark::kMicrosecond);

} // namespace
