#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the player or a script asked for on the command line.
struct Options {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::string contentDir;
    std::optional<double> seconds;
    std::optional<long long> frames;
    unsigned long long seed = 1;
    std::string logFile;
    /// House ads network settings laid over the content's, `key=value,...` (--ads).
    std::string ads;
    bool reportJson = false;
    std::optional<int> deviceMemoryMB;
    std::string deviceModel;
    /// Window size in pixels (--window WxH) and whether it covers the screen.
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    /// `--quality low|medium|high`: the renderer's quality tier instead of the one chosen at start.
    std::string quality;
    /// Picture to write after `screenshotAt` seconds of the run, then quit.
    std::string screenshotFile;
    std::optional<double> screenshotAt;
    /// A rig to run instead of the game: a physics rig ("ramp", "flip", headless), or the renderer's
    /// "look" rig or the UI's "ui" showcase in the window; empty for the game.
    std::string rig;
    /// `--play MODE:LEVEL`: straight into the gameplay scene; mode 1 Arcade, 2 Racing, 3 Challenge.
    std::optional<int> playMode;
    int playLevel = 1;
    /// The built-in driver plays, and how many levels it plays one after another.
    bool autopilot = false;
    /// `--autopilot idle`: the autopilot touches nothing and only reports how the run ended.
    bool autopilotIdle = false;
    /// `--hold-rotate S[:down]`: on every jump the autopilot holds a rotate button S seconds, unwatched.
    float holdRotate = 0.0f;
    int holdDirection = 1;
    /// The internet counts as reachable (off: the game never waits on the network).
    bool online = false;
    int levels = 1;
    /// `--clock-offset HOURS`: the game's real-time rules (chests, daily gifts) read a clock this far ahead.
    double clockOffsetHours = 0.0;
    /// `--explore`: tap through every screen of the menus from a new install and a returning save and
    /// report the navigation graph; fails on a dead end.
    bool explore = false;
    /// `stuntcar author SUB-COMMAND ...`: the authoring aid and its values; empty for a run.
    std::vector<std::string> author;
};

/// Result of parsing: the options, or a message saying what was wrong.
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses `args` (without the program name); unknown options and bad values are errors.
ParseResult parseCommandLine(const std::vector<std::string>& args);
/// True for the rigs that are only a scene drawn in the window: "look", "ui" and "track:N".
bool isWindowRig(const std::string& rig);

/// Mode number of "arcade", "racing" or "challenge"; none for anything else.
std::optional<int> modeNumber(const std::string& name);

/// The --help text.
std::string usageText();

} // namespace app
