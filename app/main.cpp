#include "app/CommandLine.h"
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
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kExitBadOptions = 2;
constexpr int kExitBadContent = 3;
constexpr int kExitNoWindow = 4;
constexpr int kExitNoScreenshot = 5;
constexpr int kExitDataFolderInUse = 6;
constexpr int kExitDeadEnd = 7;
// Shortest windowed frame: some drivers accept vsync and still do not wait, and an empty frame would
// then spin the processor.
constexpr std::chrono::duration<double> kMinFrameTime{1.0 / 120.0};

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
    const auto tier =
        game::GraphicsTier::choose(gl->rendererName(), engine::Device::current().totalMemoryMB(), setting);
    gl->setQuality(engine::RenderQuality::of(tier));
    engine::Log::info(std::string("Drawing at quality ") + engine::RenderQuality::name(tier));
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
    game::useContentDir(o.contentDir);
    if (auto error = checkContent(game::defaultContentDir())) {
        std::cerr << "stuntcar: " << *error << "\n";
        return kExitBadContent;
    }
    if (auto error = game::loadTreasureContent(game::defaultContentDir() + "/treasure.json",
                                               game::TreasureContent::shared())) {
        std::cerr << "stuntcar: " << *error << "\n";
        return kExitBadContent;
    }
    const auto folderLock = engine::DataFolderLock::acquire(engine::Paths::current().root());
    if (folderLock.outcome != engine::DataFolderLock::Outcome::Held) {
        std::cerr << "stuntcar: " << folderLock.message << "\n";
        return folderLock.outcome == engine::DataFolderLock::Outcome::InUse ? kExitDataFolderInUse
                                                                            : kExitBadOptions;
    }
    auto prefs = openPreferences(engine::Paths::current());
    engine::Preferences::setCurrent(prefs.get());
    engine::Application::setInternetReachable(o.online);
    // Events queue in the cache folder for a later upload.
    engine::Analytics analytics({engine::Paths::current().temporaryCachePath() / "analytics"});
    engine::Analytics::setCurrent(&analytics);
    // A window may hand reminders to the desktop's notification service; headless they are logged.
    engine::Notifications::current().setDesktop(!o.headless);
    const engine::OffsetClock movedClock(engine::Clock::current(), o.clockOffsetHours);
    engine::Clock::setCurrent(&movedClock);

    const auto wallStart = std::chrono::steady_clock::now();
    app::RunReport report;
    {
        engine::Engine eng;
        game::AdsBuilder::networkOverrides = o.ads;
        // The window goes first: it feeds the input module in the same frame step.
        auto backend = openPresentation(eng, o);
        if (!backend) {
            std::cerr << "stuntcar: cannot open a window with OpenGL 3.3 (try --headless)\n";
            report.exitCode = kExitNoWindow;
        }
        // Controllers press keys, so they go between the window and the input module; headless runs
        // stay scripted.
        if (!o.headless) {
            eng.addModule<engine::GameControllers>();
        }
        auto& renderer = engine::addStandardModules(
            eng, std::move(backend), o.headless ? engine::AudioBackend::Null : engine::AudioBackend::Device);
        if (!o.headless) {
            engine::ClipLibrary::warmUpInBackground();
            // Painted now rather than inside the first frame, whose long step would hold back the
            // game's clock against the real one.
            engine::UiArt::atlas().texture()->image();
        }
        // Fetches only while --online declares the internet reachable.
        eng.addModule<engine::WebRequests>();
        if (o.rig == "look") {
            eng.scenes().registerScene(0, "Look", [](engine::Scene& s) { game::LookRig::build(s); });
        } else if (o.rig == "ui") {
            eng.scenes().registerScene(0, "UiShowcase", [](engine::Scene& s) { game::UiShowcase::build(s); });
        } else if (o.rig == "hud") {
            eng.scenes().registerScene(0, "HudRig", [](engine::Scene& s) { game::HudRig::build(s); });
        } else if (o.rig == "chest") {
            eng.scenes().registerScene(0, "ChestRig", [](engine::Scene& s) { game::ChestRig::build(s); });
        } else if (o.rig == "shop") {
            eng.scenes().registerScene(0, "ShopRig", [](engine::Scene& s) { game::ShopRig::build(s); });
        } else if (o.rig == "ragdoll") {
            eng.scenes().registerScene(0, "Ragdoll",
                                       [](engine::Scene& s) { game::RagdollRig::buildToWatch(s); });
        } else if (o.rig == "ramp") {
            eng.scenes().registerScene(0, "Ramp", [](engine::Scene& s) { game::RampRigScene::build(s); });
        } else if (game::CarLookRig::handles(o.rig)) {
            eng.scenes().registerScene(0, "Cars",
                                       [rig = o.rig](engine::Scene& s) { game::CarLookRig::build(rig, s); });
        } else if (game::TrackRig::levelOf(o.rig) >= 0) {
            eng.scenes().registerScene(0, "TrackRig", [&o](engine::Scene& s) {
                game::TrackRig::build(s, game::TrackRig::levelOf(o.rig), game::TrackRig::viewOf(o.rig));
            });
        } else {
            game::registerScenes(eng.scenes());
        }
        // The start-up scene reads the request while it is built.
        if (o.rig.empty() && o.playMode) {
            game::LevelLauncher::requested = game::LevelLauncher::Choice{*o.playMode, o.playLevel};
        }
        eng.scenes().loadNow(0);
        game::Autopilot* autopilot = nullptr;
        game::FirstRunAutopilot* firstRun = nullptr;
        // Without a level to go straight into, the autopilot starts at the menus like a player.
        if (o.rig.empty() && o.autopilot && !o.playMode && !o.autopilotIdle) {
            firstRun = &eng.scenes()
                            .activeScene()
                            ->createObject("Autopilot")
                            .addComponent<game::FirstRunAutopilot>();
            firstRun->levelsToPlay = o.levels;
        } else if (o.rig.empty()) {
            if (o.autopilot) {
                autopilot =
                    &eng.scenes().activeScene()->createObject("Autopilot").addComponent<game::Autopilot>();
                autopilot->levelsToPlay = o.levels;
                autopilot->idle = o.autopilotIdle;
            }
        }
        bool shotAsked = false;
        bool shotDone = false;
        auto lastFrame = std::chrono::steady_clock::now();
        const auto loopStart = lastFrame;
        std::vector<double> frameMs;
        while (report.exitCode == 0) {
            if (o.frames && report.frames >= *o.frames) {
                break;
            }
            if (o.seconds && eng.time().realtimeSinceStartup() + 1e-9 >= *o.seconds) {
                break;
            }
            if (eng.quitRequested() || shotDone || (autopilot && autopilot->finished()) ||
                (firstRun && firstRun->finished())) {
                break;
            }
            if (o.screenshotAt && !shotAsked && eng.time().realtimeSinceStartup() + 1e-9 >= *o.screenshotAt) {
                shotAsked = true;
                renderer.captureScreenshot(o.screenshotFile, [&](bool ok) {
                    shotDone = true;
                    report.exitCode = ok ? 0 : kExitNoScreenshot;
                });
            }
            // Headless frames all last the same; a window's last as long as they really took (vsync
            // paces them).
            double frameTime = engine::Engine::kHeadlessFrameTime;
            if (!o.headless) {
                std::this_thread::sleep_until(lastFrame + kMinFrameTime);
                const auto now = std::chrono::steady_clock::now();
                frameTime = std::chrono::duration<double>(now - lastFrame).count();
                lastFrame = now;
            }
            const auto frameStart = std::chrono::steady_clock::now();
            eng.frame(frameTime);
            // The frame's preference changes go to disk in one go, after it.
            prefs->flush();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart)
                    .count());
            ++report.frames;
        }
        report.loopMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loopStart).count();
        report.frameMsMedian = medianOf(frameMs);
        report.paintedPictures = engine::WorkCounters::pictures();
        report.synthesizedSounds = engine::WorkCounters::sounds();
        eng.applicationQuit();
        report.physicsSteps = eng.physicsSteps();
        report.simulatedSeconds = eng.time().time();
        report.scene = eng.scenes().activeSceneName();
        if (const game::M_MenuController* menu = game::M_MenuController::_instance.get()) {
            report.screen = game::M_MenuController::screenName(menu->currentScreen());
        }
        report.coins = engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_of_Coins, 0);
        report.diamonds = engine::Preferences::current().getInt(game::M_StaticPrefStrings::No_Of_Diamond, 0);
        if (const game::TreasureManager* chests = game::TreasureManager::instance.get()) {
            const auto kinds = chests->slotKinds();
            report.chestSlots.assign(kinds.begin(), kinds.end());
            report.mainSlotChest = chests->mainSlotKind();
        }
        report.cardsRevealed = game::TreasureReveal::cardsRevealed;
        report.giftsClaimed = game::DailyRewared::claims;
        if (autopilot) {
            report.levels = autopilot->results();
        } else if (firstRun) {
            report.levels = firstRun->results();
        }
    }
    engine::Preferences::setCurrent(nullptr);
    engine::Clock::setCurrent(nullptr);
    analytics.flush();
    engine::Analytics::setCurrent(nullptr);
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
    if (!parsed.options.author.empty()) {
        return game::AuthorTool::run(parsed.options.author, game::defaultContentDir(), std::cout);
    }
    if (parsed.options.explore) {
        return runExplore(parsed.options);
    }
    return run(parsed.options);
}
