#include "app/CommandLine.h"
#include "app/Platform.h"
#include "app/Report.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/platform/GlDialect.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/StandardModules.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/ads/AdsBuilder.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/FirstRunAutopilot.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/M_MenuController.h"
#include "game/scenes/AuthorTool.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/TrackRig.h"
#include "game/scenes/cars/CarLookRig.h"
#include "game/scenes/gameplay/HudRig.h"
#include "game/scenes/menu/ShopRig.h"
#include "game/scenes/rigs/LookRig.h"
#include "game/scenes/rigs/RampRigScene.h"
#include "game/scenes/rigs/Rigs.h"
#include "game/scenes/rigs/UiShowcase.h"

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
constexpr int kExitNoWindow = 4;
constexpr int kExitNoScreenshot = 5;

// The window and its GL back end, or the null back end headless; null when the window cannot be made.
std::unique_ptr<engine::RenderBackend> openPresentation(engine::Engine& eng, const app::Options& o) {
    if (o.headless) {
        return std::make_unique<engine::NullRenderer>();
    }
    engine::Window::Options wo;
    wo.width = o.windowWidth;
    wo.height = o.windowHeight;
    wo.fullscreen = o.fullscreen;
    auto& window = eng.addModule<engine::Window>(wo);
    if (!window.isOpen()) {
        return nullptr;
    }
    auto gl = std::make_unique<engine::GlRenderer>(window);
    return gl->valid() ? std::move(gl) : nullptr;
}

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
    report.rig = *game::Rigs::run(o.rig);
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

// One run of the game or a windowed rig, from start-up to its report. It lives on the heap because in
// a browser the frames come after main has returned.
class GameRun {
public:
    explicit GameRun(const app::Options& options) : o_(options) {}

    // Sets everything up; false (with the exit code set) when the run cannot start.
    bool start() {
        engine::Random::global().seed(o_.seed);
        engine::Paths::setCurrent(engine::Paths::fromProcessEnvironment(
            o_.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(o_.dataDir)));
        engine::Device& device = engine::Device::current();
        if (o_.deviceMemoryMB) {
            device.overrideTotalMemoryMB(*o_.deviceMemoryMB);
        }
        if (!o_.deviceModel.empty()) {
            device.overrideModel(o_.deviceModel);
        }
        const std::string contentDir = !o_.contentDir.empty() ? o_.contentDir : game::defaultContentDir();
        if (auto error =
                game::loadEconomyContent(contentDir + "/economy.json", game::GameEconomy::shared())) {
            std::cerr << "stuntcar: " << *error << "\n";
            report_.exitCode = kExitBadContent;
            return false;
        }
        prefs_ = openPreferences(engine::Paths::current());
        engine::Preferences::setCurrent(prefs_.get());

        wallStart_ = std::chrono::steady_clock::now();
        eng_ = std::make_unique<engine::Engine>();
        engine::Engine& eng = *eng_;
        game::AdsBuilder::networkOverrides = o_.ads;
        // The window goes first: it feeds the input module in the same frame step.
        auto backend = openPresentation(eng, o_);
        if (!backend) {
            std::cerr << "stuntcar: cannot open a window with " << engine::GlDialect::current().name
                      << " (try --headless)\n";
            report_.exitCode = kExitNoWindow;
        }
        renderer_ = &engine::addStandardModules(
            eng, std::move(backend), o_.headless ? engine::AudioBackend::Null : engine::AudioBackend::Device);
        // Without threads the clips are made as they are first played, rather than all at start-up.
        if (!o_.headless && app::Platform::hasThreads()) {
            engine::ClipLibrary::warmUp();
        }
        registerScenes(eng);
        // The start-up scene reads the request while it is built.
        if (o_.rig.empty() && o_.playMode) {
            game::LevelLauncher::requested = game::LevelLauncher::Choice{*o_.playMode, o_.playLevel};
        }
        eng.scenes().loadNow(0);
        // Without a level to go straight into, the autopilot starts at the menus like a player.
        if (o_.rig.empty() && o_.autopilot && !o_.playMode && !o_.autopilotIdle) {
            firstRun_ = &eng.scenes()
                             .activeScene()
                             ->createObject("Autopilot")
                             .addComponent<game::FirstRunAutopilot>();
            firstRun_->levelsToPlay = o_.levels;
        } else if (o_.rig.empty() && o_.autopilot) {
            autopilot_ =
                &eng.scenes().activeScene()->createObject("Autopilot").addComponent<game::Autopilot>();
            autopilot_->levelsToPlay = o_.levels;
            autopilot_->idle = o_.autopilotIdle;
        }
        return true;
    }

    // Plays one frame; false once the run is over.
    bool frame(double frameTime) {
        engine::Engine& eng = *eng_;
        if (report_.exitCode != 0 || (o_.frames && report_.frames >= *o_.frames) ||
            (o_.seconds && eng.time().realtimeSinceStartup() + 1e-9 >= *o_.seconds)) {
            return false;
        }
        if (eng.quitRequested() || shotDone_ || (autopilot_ && autopilot_->finished()) ||
            (firstRun_ && firstRun_->finished())) {
            return false;
        }
        if (o_.screenshotAt && !shotAsked_ && eng.time().realtimeSinceStartup() + 1e-9 >= *o_.screenshotAt) {
            shotAsked_ = true;
            renderer_->captureScreenshot(o_.screenshotFile, [this](bool ok) {
                shotDone_ = true;
                report_.exitCode = ok ? 0 : kExitNoScreenshot;
            });
        }
        eng.frame(frameTime);
        ++report_.frames;
        return true;
    }

    // Ends the run, prints its report when asked, and gives the exit code.
    int finish() {
        if (eng_) {
            engine::Engine& eng = *eng_;
            eng.applicationQuit();
            report_.physicsSteps = eng.physicsSteps();
            report_.simulatedSeconds = eng.time().time();
            report_.scene = eng.scenes().activeSceneName();
            if (const game::M_MenuController* menu = game::M_MenuController::_instance.get()) {
                report_.screen = game::M_MenuController::screenName(menu->currentScreen());
            }
            report_.coins = engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_of_Coins, 0);
            report_.diamonds =
                engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_Of_Diamond, 0);
            if (autopilot_) {
                report_.levels = autopilot_->results();
            } else if (firstRun_) {
                report_.levels = firstRun_->results();
            }
            eng_.reset();
            engine::Preferences::setCurrent(nullptr);
            report_.wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_)
                    .count();
        }
        if (o_.reportJson && report_.exitCode != kExitBadContent) {
            std::cout << app::reportJson(report_) << std::endl;
        }
        return report_.exitCode;
    }

private:
    void registerScenes(engine::Engine& eng) {
        const std::string& rig = o_.rig;
        if (rig == "look") {
            eng.scenes().registerScene(0, "Look", [](engine::Scene& s) { game::LookRig::build(s); });
        } else if (rig == "ui") {
            eng.scenes().registerScene(0, "UiShowcase", [](engine::Scene& s) { game::UiShowcase::build(s); });
        } else if (rig == "hud") {
            eng.scenes().registerScene(0, "HudRig", [](engine::Scene& s) { game::HudRig::build(s); });
        } else if (rig == "shop") {
            eng.scenes().registerScene(0, "ShopRig", [](engine::Scene& s) { game::ShopRig::build(s); });
        } else if (rig == "ramp") {
            eng.scenes().registerScene(0, "Ramp", [](engine::Scene& s) { game::RampRigScene::build(s); });
        } else if (game::CarLookRig::handles(rig)) {
            eng.scenes().registerScene(0, "Cars",
                                       [rig](engine::Scene& s) { game::CarLookRig::build(rig, s); });
        } else if (game::TrackRig::levelOf(rig) >= 0) {
            eng.scenes().registerScene(0, "TrackRig", [rig](engine::Scene& s) {
                game::TrackRig::build(s, game::TrackRig::levelOf(rig), game::TrackRig::viewOf(rig));
            });
        } else {
            game::registerScenes(eng.scenes());
        }
    }

    const app::Options o_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::Engine> eng_;
    engine::Renderer* renderer_ = nullptr;
    game::Autopilot* autopilot_ = nullptr;
    game::FirstRunAutopilot* firstRun_ = nullptr;
    app::RunReport report_;
    std::chrono::steady_clock::time_point wallStart_;
    bool shotAsked_ = false;
    bool shotDone_ = false;
};

// Runs the game; in a browser this returns once the frames are handed to the page, with the run going on.
int run(const app::Options& o) {
    if (!o.logFile.empty() && !engine::Log::openFile(o.logFile)) {
        std::cerr << "cannot write the log file '" << o.logFile << "'\n";
        return kExitBadOptions;
    }
    // The ramp rig can also be watched in a window; the look, ui, hud, track and car rigs are only
    // scenes.
    const bool rigScene = app::isWindowRig(o.rig) || (o.rig == "ramp" && !o.headless);
    if (!o.rig.empty() && !rigScene) {
        return runRig(o);
    }
    auto gameRun = std::make_shared<GameRun>(o);
    if (!gameRun->start()) {
        return gameRun->finish();
    }
    // The code outlives this call in a browser, where the run ends after main has returned.
    auto exitCode = std::make_shared<int>(0);
    app::Platform::runFrames(
        o.headless, engine::Engine::kHeadlessFrameTime,
        [gameRun](double frameTime) { return gameRun->frame(frameTime); },
        [gameRun, exitCode] { *exitCode = gameRun->finish(); });
    return *exitCode;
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
    if (const auto refusal = app::Platform::refusal(parsed.options)) {
        std::cerr << "stuntcar: " << *refusal << "\n";
        return kExitBadOptions;
    }
    if (!parsed.options.author.empty()) {
        return game::AuthorTool::run(parsed.options.author, game::defaultContentDir(), std::cout);
    }
    return run(parsed.options);
}
