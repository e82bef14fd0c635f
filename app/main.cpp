#include "app/CommandLine.h"
#include "app/Report.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/rigs/Rigs.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/scenes/GameScenes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kExitBadOptions = 2;
constexpr int kExitBadContent = 3;

std::unique_ptr<engine::Preferences> openPreferences(const engine::Paths& paths) {
    if (auto prefs = engine::SqlitePreferences::open(paths.preferencesFile())) {
        return prefs;
    }
    engine::Log::error("Settings cannot be kept on disk this run; using memory");
    return std::make_unique<engine::MemoryPreferences>();
}

// A rig builds its own engine and scene and knows nothing of the game, so none of the game is set up.
int runRig(const app::Options& o) {
    const auto wallStart = std::chrono::steady_clock::now();
    app::RunReport report;
    report.rig = *engine::Rigs::run(o.rig);
    report.physicsSteps = report.rig["physics_steps"].get<unsigned long long>();
    report.frames = static_cast<long long>(report.physicsSteps);
    report.simulatedSeconds = report.rig["seconds"].get<double>();
    report.scene = "Rig";
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    if (o.reportJson) {
        std::cout << app::reportJson(report) << std::endl;
    }
    return report.exitCode;
}

int run(const app::Options& o) {
    if (!o.logFile.empty() && !engine::Log::openFile(o.logFile)) {
        std::cerr << "cannot write the log file '" << o.logFile << "'\n";
        return kExitBadOptions;
    }
    if (!o.rig.empty()) {
        return runRig(o);
    }
    engine::Random::global().seed(o.seed);
    engine::Paths::setCurrent(engine::Paths::fromProcessEnvironment(
        o.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(o.dataDir)));
    engine::Device& device = engine::Device::current();
    if (o.deviceMemoryMB) {
        device.overrideTotalMemoryMB(*o.deviceMemoryMB);
    }
    if (!o.deviceModel.empty()) {
        device.overrideModel(o.deviceModel);
    }
    const std::string contentDir = !o.contentDir.empty() ? o.contentDir : game::defaultContentDir();
    if (auto error = game::loadEconomyContent(contentDir + "/economy.json", game::GameEconomy::shared())) {
        std::cerr << "stuntcar: " << *error << "\n";
        return kExitBadContent;
    }
    auto prefs = openPreferences(engine::Paths::current());
    engine::Preferences::setCurrent(prefs.get());

    if (!o.headless) {
        engine::Log::info("No window back end in this build yet; running headless");
    }

    const auto wallStart = std::chrono::steady_clock::now();
    app::RunReport report;
    {
        engine::Engine eng;
        eng.addModule<engine::Input>();
        eng.addModule<engine::Audio>(o.headless ? engine::AudioBackend::Null : engine::AudioBackend::Device);
        if (!o.headless) {
            engine::ClipLibrary::warmUp();
        }
        game::registerScenes(eng.scenes());
        eng.scenes().loadNow(0);
        const double frameTime = engine::Engine::kHeadlessFrameTime;
        for (;;) {
            if (o.frames && report.frames >= *o.frames) {
                break;
            }
            if (o.seconds && eng.time().realtimeSinceStartup() + 1e-9 >= *o.seconds) {
                break;
            }
            if (eng.quitRequested()) {
                break;
            }
            eng.frame(frameTime);
            ++report.frames;
        }
        eng.applicationQuit();
        report.physicsSteps = eng.physicsSteps();
        report.simulatedSeconds = eng.time().time();
        report.scene = eng.scenes().activeSceneName();
    }
    engine::Preferences::setCurrent(nullptr);
    report.wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    if (o.reportJson) {
        std::cout << app::reportJson(report) << std::endl;
    }
    return report.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args);
    if (!parsed.ok()) {
        std::cerr << "stuntcar: " << parsed.error << "\n\n" << app::usageText();
        return kExitBadOptions;
    }
    if (parsed.options.help) {
        std::cout << app::usageText();
        return 0;
    }
    if (!parsed.options.headless && !parsed.options.frames && !parsed.options.seconds) {
        // Without a window there is nothing to close, so an open-ended run stops by itself.
        app::Options o = parsed.options;
        o.seconds = 10.0;
        return run(o);
    }
    return run(parsed.options);
}
