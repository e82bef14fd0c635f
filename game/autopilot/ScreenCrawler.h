#pragma once

#include "engine/platform/MemoryPreferences.h"
#include "game/data/GameEconomy.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Button;
class Engine;
} // namespace engine

namespace game {

/// Visits every screen and popup of the start-up and menu scenes by tapping, as a finger does, every
/// button that shows, takes taps and is what the UI hits at its centre; builds the navigation graph and
/// reports the faults a player would meet: a screen with nothing left to tap, a screen from which the
/// main menu cannot be reached again, two menu screens shown at once.
class ScreenCrawler {
public:
    /// Where the crawl starts: a new install (consent, splash, the first run), or a returning player
    /// with every level open and some cars owned.
    enum class Start { FreshInstall, ReturningSave };

    struct Edge {
        std::string from;
        std::string button;
        std::string to;
    };
    struct Result {
        Start start = Start::ReturningSave;
        /// Each screen and popup found, with the buttons a finger can reach on it.
        std::map<std::string, std::vector<std::string>> nodes;
        std::vector<Edge> edges;
        std::vector<std::string> problems;
        /// Screens reached once that the same taps did not bring back (an ad the network had ready then).
        std::vector<std::string> notRevisited;
        int taps = 0;
        /// Full-screen ads that showed on the way and were closed.
        int adsClosed = 0;
        double simulatedSeconds = 0.0;
        bool ok() const { return problems.empty(); }
        nlohmann::json toJson() const;
    };

    /// The name of the screen that shows only the main menu.
    static constexpr const char* kMainMenu = "MainMenu";

    /// Drives `eng`, which has the game's scenes registered and the headless modules added, from its
    /// own preferences; the shared economy is put back as it was when the crawl ends.
    ScreenCrawler(engine::Engine& eng, Start start);
    ~ScreenCrawler();
    ScreenCrawler(const ScreenCrawler&) = delete;
    ScreenCrawler& operator=(const ScreenCrawler&) = delete;

    /// Also checks the layout of every screen the crawl reaches, on a screen of `width` by `height`
    /// pixels: every button a finger should reach is hit at its centre, no two of them overlap, no text
    /// is cut off by its box or crosses another, and no button lies in the banner's strip.
    void checkLayoutAt(int width, int height);

    Result run();

private:
    struct Step {
        std::string from;
        std::string button;
    };
    struct Target {
        std::string path;
        const engine::Button* button = nullptr;
    };

    void prepare();
    void reset();
    /// Starts again and taps the way to `goal`; false when it cannot be reached that way now.
    bool replay(const std::vector<Step>& steps, const std::string& goal);
    bool tapPath(const std::string& path);
    bool canTap(const std::string& path) const;
    void settle();
    static bool cutsceneRuns();
    std::vector<Target> reachable() const;
    std::string node() const;
    static bool leavesTheMenus(const std::string& node);
    void checkScreens(const std::string& at, const std::string& button);
    void checkWayHome();
    void checkLayout(const std::string& at);
    void frames(int n);

    engine::Engine& eng_;
    Start start_;
    engine::MemoryPreferences prefs_;
    engine::MemoryPreferences startPrefs_;
    GameEconomy savedEconomy_;
    GameEconomy startEconomy_;
    std::set<std::string> expanded_;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    Result result_;
};

} // namespace game
