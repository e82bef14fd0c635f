#include "app/CommandLine.h"
#include "app/Platform.h"
#include "app/Report.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/input/GameControllers.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/GlDialect.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/StandardModules.h"
#include "engine/platform/WebRequests.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/art/SpriteAtlas.h"
#include "engine/ui/art/UiArt.h"
#include "engine/util/Log.h"
#include "engine/util/OffsetClock.h"
#include "engine/util/Random.h"
#include "engine/util/WorkCounters.h"
#include "game/ads/AdsBuilder.h"
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/FirstRunAutopilot.h"
#include "game/autopilot/ScreenCrawler.h"
#include "game/data/ContentChecks.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/data/PlayerNotice.h"
#include "game/level/GraphicsTier.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/DailyRewared.h"
#include "game/rewards/TreasureContent.h"
#include "game/rewards/TreasureManager.h"
#include "game/rewards/TreasureReveal.h"
#include "game/scenes/AuthorTool.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelLauncher.h"
#include "game/scenes/TrackRig.h"
#include "game/scenes/cars/CarLookRig.h"
#include "game/scenes/gameplay/HudRig.h"
#include "game/scenes/menu/ShopRig.h"
#include "game/scenes/rigs/LookRig.h"
#include "game/scenes/rigs/RagdollRig.h"
#include "game/scenes/rigs/RampRigScene.h"
#include "game/scenes/rigs/Rigs.h"
#include "game/scenes/rigs/UiShowcase.h"
#include "game/scenes/treasure/ChestRig.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kExitBadOptions = 2;
constexpr int kExitBadContent = 3;
constexpr int kExitNoWindow = 4;
constexpr int kExitNoScreenshot = 5;
constexpr int kExitDataFolderInUse = 6;
constexpr int kExitDeadEnd = 7;

double medianOf(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

// The window and its GL back end, or the null back end headless; null when the window cannot be made.
std::unique_ptr<engine::RenderBackend> openPresentation(engine::Engine& eng, const app::Options& o) {
    if (o.headless) {
        // Nothing is ever drawn, so effects keep their timing but move no particles.
        engine::ParticleSystem::setShown(false);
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
    if (!gl->valid()) {
        return nullptr;
    }
    const std::string setting = !o.quality.empty()
                                    ? o.quality
                                    : engine::Preferences::current().getString(game::GraphicsTier::kSetting);
    const std::string gpu = app::Platform::gpuName(gl->rendererName());
    const auto tier = game::GraphicsTier::choose(gpu, engine::Device::current().totalMemoryMB(), setting);
    gl->setQuality(engine::RenderQuality::of(tier));
    engine::Log::info(std::string("Drawing at quality ") + engine::RenderQuality::name(tier) + " on " + gpu);
    return gl;
}

std::unique_ptr<engine::Preferences> openPreferences(const engine::Paths& paths) {
    const auto tell = [](engine::SqlitePreferences::Trouble trouble, const std::string&) {
        game::PlayerNotice::post(trouble == engine::SqlitePreferences::Trouble::CannotSave
                                     ? game::PlayerNotice::kUnsaved
                                     : game::PlayerNotice::kSettingsRebuilt);
    };
    if (auto prefs = engine::SqlitePreferences::openOrRebuild(paths.preferencesFile(), tell)) {
        return prefs;
    }
    engine::Log::error("Settings cannot be kept on disk this run; using memory");
    game::PlayerNotice::post(game::PlayerNotice::kUnsaved);
    return std::make_unique<engine::MemoryPreferences>();
}

// Every content file is read in full before the game starts, so a fault stops it with one message.
std::optional<std::string> checkContent(const std::string& dir) {
    if (auto error = game::loadEconomyContent(dir + "/economy.json", game::GameEconomy::shared())) {
        return error;
    }
    return game::checkContent(dir);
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

// The screen crawl, from each save in a data folder of its own so the player's own is never touched.
int runExplore(const app::Options& o) {
    engine::Random::global().seed(o.seed);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stuntcar-explore-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Paths::setCurrent(engine::Paths(dir, [](std::string_view) { return std::nullopt; }));
    const std::string contentDir = !o.contentDir.empty() ? o.contentDir : game::defaultContentDir();
    if (auto error = game::loadEconomyContent(contentDir + "/economy.json", game::GameEconomy::shared())) {
        std::cerr << "stuntcar: " << *error << "\n";
        return kExitBadContent;
    }
    nlohmann::json out;
    out["explore"] = nlohmann::json::array();
    bool ok = true;
    for (const auto start :
         {game::ScreenCrawler::Start::FreshInstall, game::ScreenCrawler::Start::ReturningSave}) {
        engine::Engine eng;
        game::AdsBuilder::networkOverrides = o.ads;
        engine::addStandardModules(eng, std::make_unique<engine::NullRenderer>(), engine::AudioBackend::Null);
        game::registerScenes(eng.scenes());
        game::ScreenCrawler crawler(eng, start);
        // The layout is checked on the screen --window names (1280x720 unless it says otherwise).
        crawler.checkLayoutAt(o.windowWidth, o.windowHeight);
        const game::ScreenCrawler::Result result = crawler.run();
        ok = ok && result.ok();
        out["explore"].push_back(result.toJson());
        if (!o.reportJson) {
            for (const std::string& p : result.problems) {
                std::cerr << "stuntcar: " << p << "\n";
            }
        }
    }
    std::filesystem::remove_all(dir);
    out["ok"] = ok;
    if (o.reportJson) {
        std::cout << out.dump() << std::endl;
    } else {
        std::cout << (ok ? "explore: no dead end" : "explore: dead ends found") << std::endl;
    }
    return ok ? 0 : kExitDeadEnd;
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
        game::useContentDir(o_.contentDir);
        if (auto error = checkContent(game::defaultContentDir())) {
            std::cerr << "stuntcar: " << *error << "\n";
            report_.exitCode = kExitBadContent;
            return false;
        }
        if (auto error = game::loadTreasureContent(game::defaultContentDir() + "/treasure.json",
                                                   game::TreasureContent::shared())) {
            std::cerr << "stuntcar: " << *error << "\n";
            report_.exitCode = kExitBadContent;
            return false;
        }
        auto folderLock = engine::DataFolderLock::acquire(engine::Paths::current().root());
        if (folderLock.outcome != engine::DataFolderLock::Outcome::Held) {
            std::cerr << "stuntcar: " << folderLock.message << "\n";
            report_.exitCode = folderLock.outcome == engine::DataFolderLock::Outcome::InUse
                                   ? kExitDataFolderInUse
                                   : kExitBadOptions;
            return false;
        }
        folderLock_ = std::move(folderLock.lock);
        prefs_ = openPreferences(engine::Paths::current());
        engine::Preferences::setCurrent(prefs_.get());
        engine::Application::setInternetReachable(o_.online);
        // Events queue in the cache folder for a later upload.
        analytics_ = std::make_unique<engine::Analytics>(
            engine::Analytics::Options{engine::Paths::current().temporaryCachePath() / "analytics"});
        engine::Analytics::setCurrent(analytics_.get());
        // A window may hand reminders to the desktop's notification service; headless they are logged.
        engine::Notifications::current().setDesktop(!o_.headless);
        movedClock_ = std::make_unique<engine::OffsetClock>(engine::Clock::current(), o_.clockOffsetHours);
        engine::Clock::setCurrent(movedClock_.get());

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
        // Controllers press keys, so they go between the window and the input module; headless runs
        // stay scripted.
        if (!o_.headless) {
            eng.addModule<engine::GameControllers>();
        }
        renderer_ = &engine::addStandardModules(
            eng, std::move(backend), o_.headless ? engine::AudioBackend::Null : engine::AudioBackend::Device);
        if (!o_.headless) {
            // Without threads the clips are made as they are first played, rather than all at start-up.
            if (app::Platform::hasThreads()) {
                engine::ClipLibrary::warmUpInBackground();
            }
            // Painted now rather than inside the first frame, whose long step would hold back the
            // game's clock against the real one.
            engine::UiArt::atlas().texture()->image();
        }
        // Fetches only while --online declares the internet reachable.
        eng.addModule<engine::WebRequests>();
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
            autopilot_->holdSeconds = o_.holdRotate;
            autopilot_->holdDirection = o_.holdDirection;
        }
        loopStart_ = std::chrono::steady_clock::now();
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
        const auto frameStart = std::chrono::steady_clock::now();
        eng.frame(frameTime);
        // The frame's preference changes go to disk in one go, after it.
        prefs_->flush();
        frameMs_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
        ++report_.frames;
        return true;
    }

    // Ends the run, prints its report when asked, and gives the exit code. A run that could not start
    // has no report.
    int finish() {
        if (!eng_) {
            return report_.exitCode;
        }
        report_.loopMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loopStart_).count();
        report_.frameMsMedian = medianOf(frameMs_);
        report_.paintedPictures = engine::WorkCounters::pictures();
        report_.synthesizedSounds = engine::WorkCounters::sounds();
        engine::Engine& eng = *eng_;
        eng.applicationQuit();
        report_.physicsSteps = eng.physicsSteps();
        report_.simulatedSeconds = eng.time().time();
        report_.scene = eng.scenes().activeSceneName();
        if (const game::M_MenuController* menu = game::M_MenuController::_instance.get()) {
            report_.screen = game::M_MenuController::screenName(menu->currentScreen());
        }
        report_.coins = engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_of_Coins, 0);
        report_.diamonds = engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_Of_Diamond, 0);
        if (const game::TreasureManager* chests = game::TreasureManager::instance.get()) {
            const auto kinds = chests->slotKinds();
            report_.chestSlots.assign(kinds.begin(), kinds.end());
            report_.mainSlotChest = chests->mainSlotKind();
        }
        report_.cardsRevealed = game::TreasureReveal::cardsRevealed;
        report_.giftsClaimed = game::DailyRewared::claims;
        if (autopilot_) {
            report_.levels = autopilot_->results();
        } else if (firstRun_) {
            report_.levels = firstRun_->results();
        }
        autopilot_ = nullptr;
        firstRun_ = nullptr;
        renderer_ = nullptr;
        eng_.reset();
        engine::Preferences::setCurrent(nullptr);
        engine::Clock::setCurrent(nullptr);
        analytics_->flush();
        engine::Analytics::setCurrent(nullptr);
        report_.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
        if (o_.reportJson) {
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
        } else if (rig == "chest") {
            eng.scenes().registerScene(0, "ChestRig", [](engine::Scene& s) { game::ChestRig::build(s); });
        } else if (rig == "shop") {
            eng.scenes().registerScene(0, "ShopRig", [](engine::Scene& s) { game::ShopRig::build(s); });
        } else if (rig == "ragdoll") {
            eng.scenes().registerScene(0, "Ragdoll",
                                       [](engine::Scene& s) { game::RagdollRig::buildToWatch(s); });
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
    std::unique_ptr<engine::DataFolderLock> folderLock_;
    std::unique_ptr<engine::Preferences> prefs_;
    std::unique_ptr<engine::Analytics> analytics_;
    std::unique_ptr<engine::OffsetClock> movedClock_;
    std::unique_ptr<engine::Engine> eng_;
    engine::Renderer* renderer_ = nullptr;
    game::Autopilot* autopilot_ = nullptr;
    game::FirstRunAutopilot* firstRun_ = nullptr;
    app::RunReport report_;
    std::chrono::steady_clock::time_point wallStart_;
    std::chrono::steady_clock::time_point loopStart_;
    std::vector<double> frameMs_;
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
    // The ragdoll rig shows in a window only when no report is asked for.
    const bool rigScene = app::isWindowRig(o.rig) || (o.rig == "ramp" && !o.headless) ||
                          (o.rig == "ragdoll" && !o.headless && !o.reportJson);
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
    if (parsed.options.explore) {
        return runExplore(parsed.options);
    }
    return run(parsed.options);
}
