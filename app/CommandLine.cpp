/*
 * Turns the program's arguments into an Options value, or into one message saying why they cannot
 * be used. parseCommandLine walks the arguments once from left to right, checking each value as it
 * meets it, and tests combinations of options only after the walk. A failed check fills
 * ParseResult::error and ends the parsing, so a caller must test ok() before it uses the options,
 * which may be half filled by then. isWindowRig also serves code that decides how a rig is run, so
 * parser and start-up agree on which rigs are scenes. usageText is written by hand and has to
 * follow changes to the parser.
 */
#include "app/CommandLine.h"

#include "engine/ads/HouseAdSettings.h"
#include "engine/render/RenderQuality.h"
#include "engine/util/NumberText.h"
#include "game/scenes/AuthorTool.h"
#include "game/scenes/TrackRig.h"
#include "game/scenes/cars/CarLookRig.h"
#include "game/scenes/rigs/Rigs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace app {

namespace {
// Upper bound for the level in --play. The error message there and the usage text spell out 30
// themselves, so all three change together.
constexpr int kLastLevel = 30;
// Ten years either way: far enough for any test, near enough that dates stay in range.
constexpr float kMaxClockOffsetHours = 24.0f * 3660.0f;

// Succeeds only when the whole text is one number that fits T. std::from_chars skips no leading
// spaces and takes no plus sign, and it reports overflow through ec, so " 5", "+5" and a value too
// large for T all fail.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Without the ptr test "12abc" would pass as 12, because from_chars stops quietly at the first
    // character it cannot use.
    return ec == std::errc() && ptr == end && !text.empty();
}

// "1280x720" into its two positive sizes.
bool parseSize(const std::string& text, int& width, int& height) {
    // For "1280x720" x is 4, giving "1280" and "720". A second 'x', as in "10x20x30", leaves
    // "20x30" for the height, which parseNumber refuses. The width may already be written when the
    // height fails, so the outputs count only when the result is true.
    const std::size_t x = text.find('x');
    return x != std::string::npos && parseNumber(text.substr(0, x), width) &&
           parseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}
} // namespace

// The first fault wins and nothing after it is looked at. An option given twice is no error: the
// later value replaces the earlier one.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // The word counts only as the very first argument. Everything after it belongs to the
    // authoring aid and is not read as options, and the early return also skips the combination
    // checks at the end.
    if (!args.empty() && args[0] == "author") {
        o.author.assign(args.begin() + 1, args.end());
        const auto& known = game::AuthorTool::commands();
        // The empty test must come first, since author[0] does not exist when no sub-command
        // follows. Only the sub-command is checked here; its own values are passed on as they are.
        if (o.author.empty() || std::find(known.begin(), known.end(), o.author[0]) == known.end()) {
            r.error = "author takes 'level', 'checkpoints' or 'challenges'";
        }
        return r;
    }
    // An index rather than a range loop, because an option with a value moves i past that value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the current option's value and steps over it. With "--seed 7"
        // at i = 0, out becomes "7" and i becomes 1, so the loop goes on at 2. The next argument
        // is taken whatever it looks like: "--log --headless" names a log file "--headless". When
        // nothing follows, the error is already set and the caller only has to return. The
        // reference a still names the option after i has moved, so messages built later stay
        // right.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Only a flag, so parsing goes on and a bad option further along is still reported;
            // main tests for errors before it looks at help.
            o.help = true;
        } else if (a == "--report") {
            if (!value(v)) {
                return r;
            }
            if (v != "json") {
                r.error = "--report takes 'json', not '" + v + "'";
                return r;
            }
            o.reportJson = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) {
                return r;
            }
            // An empty dataDir means the option was not given, so an explicit "" is refused rather
            // than silently falling back to the default folder.
            if (o.dataDir.empty()) {
                r.error = "--data-dir needs a folder";
                return r;
            }
        } else if (a == "--content-dir") {
            if (!value(o.contentDir)) {
                return r;
            }
        } else if (a == "--online") {
            o.online = true;
        } else if (a == "--log") {
            if (!value(o.logFile)) {
                return r;
            }
            // run() opens a log only for a non-empty name, so an empty one would be ignored
            // without a word.
            if (o.logFile.empty()) {
                r.error = "--log needs a file name";
                return r;
            }
        } else if (a == "--ads") {
            if (!value(o.ads)) {
                return r;
            }
            // The probe is thrown away: it serves only to test the text now, while a clear message
            // can still be given. The text itself is kept and handed to
            // AdsBuilder::networkOverrides before the scenes are built.
            if (engine::HouseAdSettings probe; !probe.apply(std::string_view(o.ads))) {
                r.error = "--ads takes key=value pairs of fill, latency, failure, skipSeconds, videoSeconds, "
                          "toastSeconds, fullScreenGapSeconds and seed, not '" +
                          o.ads + "'";
                return r;
            }
        } else if (a == "--quality") {
            if (!value(o.quality)) {
                return r;
            }
            // Only the validity of the name matters here; the option stays text, because
            // openPresentation uses it in place of the saved setting when it is not empty.
            if (!engine::RenderQuality::parse(o.quality)) {
                r.error = "--quality takes low, medium or high, not '" + o.quality + "'";
                return r;
            }
        } else if (a == "--device-model") {
            if (!value(o.deviceModel)) {
                return r;
            }
        } else if (a == "--rig") {
            if (!value(o.rig)) {
                return r;
            }
            const auto names = game::Rigs::names();
            // Accepted names come from two places: the window rigs, some of which carry a number
            // and need parsing, and the fixed list of Rigs. Only a name unknown to both is an
            // error.
            if (!isWindowRig(o.rig) && std::find(names.begin(), names.end(), o.rig) == names.end()) {
                r.error = "--rig takes 'ramp', 'flip', 'runup', 'look', 'ui', 'hud', 'track:N', "
                          "'car:0'..'car:9' or "
                          "'garage', 'shop', 'chest', "
                          "not '" +
                          o.rig + "'";
                return r;
            }
        } else if (a == "--seconds") {
            if (!value(v)) {
                return r;
            }
            auto s = engine::parseFloat(v);
            if (!s || *s < 0.0f) {
                r.error = "--seconds needs a number of seconds, not '" + v + "'";
                return r;
            }
            o.seconds = *s;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) {
                return r;
            }
            // The sign needs its own test because n is signed and "-3" parses. Zero is allowed:
            // GameRun::frame compares the count before it plays, so the run ends without a frame.
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--frames needs a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            unsigned long long n = 0;
            if (!value(v)) {
                return r;
            }
            // No sign test is needed: from_chars takes no minus sign for an unsigned type, so "-1"
            // already fails to parse.
            if (!parseNumber(v, n)) {
                r.error = "--seed needs a whole number, not '" + v + "'";
                return r;
            }
            o.seed = n;
        } else if (a == "--device-memory") {
            int mb = 0;
            if (!value(v)) {
                return r;
            }
            if (!parseNumber(v, mb) || mb <= 0) {
                r.error = "--device-memory needs megabytes, not '" + v + "'";
                return r;
            }
            o.deviceMemoryMB = mb;
        } else if (a == "--window") {
            if (!value(v)) {
                return r;
            }
            if (!parseSize(v, o.windowWidth, o.windowHeight)) {
                r.error = "--window needs a size like 1280x720, not '" + v + "'";
                return r;
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotFile)) {
                return r;
            }
        } else if (a == "--at") {
            if (!value(v)) {
                return r;
            }
            auto s = engine::parseFloat(v);
            // Zero is a valid time. screenshotAt is optional so that "at 0" stays distinct from
            // "not given", which the pairing check after the loop relies on.
            if (!s || *s < 0.0f) {
                r.error = "--at needs a number of seconds, not '" + v + "'";
                return r;
            }
            o.screenshotAt = *s;
        } else if (a == "--play") {
            if (!value(v)) {
                return r;
            }
            // Without a colon, substr(0, npos) gives the whole text as the mode and the level
            // defaults to 1, so "challenge" means mode 3, level 1. "racing:12" splits at 6 into
            // mode 2 and level 12.
            const auto colon = v.find(':');
            const auto mode = modeNumber(v.substr(0, colon));
            const auto level =
                colon == std::string::npos ? std::optional<int>(1) : engine::parseInt(v.substr(colon + 1));
            // Both optionals are tested before they are read, so the order of these terms matters.
            // Level 0 passes for mode 1 alone: "arcade:0" is accepted and "racing:0" refused.
            if (!mode || !level || *level < 0 || *level > kLastLevel || (*level == 0 && *mode != 1)) {
                r.error = "--play takes arcade:N, racing:N or challenge:N with N from 1 to 30 "
                          "(arcade:0 is the tutorial), not '" +
                          v + "'";
                return r;
            }
            o.playMode = *mode;
            o.playLevel = static_cast<int>(*level);
        } else if (a == "--autopilot") {
            o.autopilot = true;
            // The value is optional, so the next argument is only peeked at and is consumed just
            // when it is "idle". In "--autopilot --levels 3" the loop then reads --levels as an
            // option of its own.
            if (i + 1 < args.size() && args[i + 1] == "idle") {
                o.autopilotIdle = true;
                ++i;
            }
        } else if (a == "--hold-rotate") {
            if (!value(v)) {
                return r;
            }
            // "1.5:down" gives 1.5 seconds and "down", while "2" alone means "up". A trailing
            // colon, as in "2:", leaves an empty direction and is refused.
            const auto colon = v.find(':');
            const std::string way = colon == std::string::npos ? "up" : v.substr(colon + 1);
            const auto s = engine::parseFloat(v.substr(0, colon));
            // The range is written as a negated "inside" test so that a NaN, for which every
            // comparison is false, is refused too. Zero is excluded, being the default that stands
            // for no hold.
            if (!s || !(*s > 0.0 && *s <= 5.0) || (way != "up" && way != "down")) {
                r.error =
                    "--hold-rotate takes seconds from 0 to 5, optionally with :up or :down, not '" + v + "'";
                return r;
            }
            o.holdRotate = static_cast<float>(*s);
            o.holdDirection = way == "up" ? 1 : -1;
        } else if (a == "--explore") {
            o.explore = true;
        } else if (a == "--levels") {
            if (!value(v)) {
                return r;
            }
            const auto n = engine::parseInt(v);
            if (!n || *n < 1 || *n > 1000) {
                r.error = "--levels needs a number of levels from 1 to 1000, not '" + v + "'";
                return r;
            }
            o.levels = static_cast<int>(*n);
        } else if (a == "--clock-offset") {
            if (!value(v)) {
                return r;
            }
            const auto h = engine::parseFloat(v);
            // The limit is 24 * 3660 = 87840 hours and applies to the absolute value, so the clock
            // may be moved back as far as ahead.
            if (!h || std::abs(*h) > kMaxClockOffsetHours) {
                r.error = "--clock-offset needs a number of hours, not '" + v + "'";
                return r;
            }
            o.clockOffsetHours = *h;
        } else {
            // This also catches "author" anywhere but in first place.
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // These checks wait until the loop is over because options may come in any order: "--explore
    // --headless" is as good as the reverse. The chain reports just the first conflict it finds.
    if (o.explore && !o.headless) {
        r.error = "--explore runs headless; add --headless";
    } else if (o.screenshotFile.empty() != !o.screenshotAt) {
        r.error = "--screenshot FILE and --at SECONDS go together";
    } else if (!o.screenshotFile.empty() && o.headless) {
        r.error = "--screenshot needs a window; nothing is drawn with --headless";
    } else if (!o.screenshotFile.empty() && o.rig == "flip") {
        r.error = "--screenshot needs a window; the flip rig runs headless";
    }
    return r;
}

// Matches the exact lower-case names. The numbers are also the index of the mode names in the
// report's levelJson, so both must keep the same order.
std::optional<int> modeNumber(const std::string& name) {
    if (name == "arcade") {
        return 1;
    }
    if (name == "racing") {
        return 2;
    }
    if (name == "challenge") {
        return 3;
    }
    return std::nullopt;
}

// Numbered rigs are recognised by their own classes, a negative levelOf meaning that the name is
// no track rig. "ramp" and "ragdoll" are left out because run() shows them in a window only under
// further conditions. A name accepted here also needs its scene in GameRun::registerScenes, whose
// last branch would otherwise start the game itself.
bool isWindowRig(const std::string& rig) {
    return rig == "look" || rig == "ui" || rig == "hud" || rig == "shop" || rig == "chest" ||
           game::TrackRig::levelOf(rig) >= 0 || game::CarLookRig::handles(rig);
}

// Printed on standard output for --help, and on the error stream below the message when parsing
// fails. Defaults and ranges such as 1280x720 and 1-30 are typed in as text and do not follow the
// constants or Options.
std::string usageText() {
    return "Usage: stuntcar [options]\n"
           "  --headless            run without a window or sound, with a fixed frame time\n"
           "  --data-dir DIR        keep saves and settings in DIR\n"
           "  --content-dir DIR     read all authored content (economy, levels, ads, ...) from DIR\n"
           "  --seconds S           stop after S simulated seconds\n"
           "  --frames N            stop after N frames\n"
           "  --seed N              seed the random source (default 1)\n"
           "  --log FILE            also write the engine log to FILE\n"
           "  --online              treat the internet as reachable (off by default)\n"
           "  --ads SETTINGS        house ads settings, e.g. fill=0.8,latency=1.5\n"
           "  --report json         print one JSON object with the run's figures at exit\n"
           "  --device-memory MB    pretend the device has MB megabytes of memory\n"
           "  --device-model NAME   pretend the device is NAME\n"
           "  --window WxH          open the window at W by H pixels (default 1280x720)\n"
           "  --fullscreen          cover the whole screen\n"
           "  --quality TIER        draw at quality low, medium or high instead of the tier\n"
           "                        chosen from the renderer and the device's memory\n"
           "  --screenshot FILE     write the picture to FILE (PNG) at the time given by --at, then quit\n"
           "  --at SECONDS          when to take the --screenshot, in seconds of the run\n"
           "  --play MODE:LEVEL     go straight into a level: arcade, racing or challenge, 1-30\n"
           "                        (arcade:0 is the tutorial)\n"
           "  --autopilot [idle]    the built-in driver plays (launch, drive, flips, end screens);\n"
           "                        idle: it touches nothing and only reports how the run ends;\n"
           "                        without --play it starts as a new player would, from the launch\n"
           "  --hold-rotate S[:up|down]  with --autopilot: on every jump hold a rotate button for S\n"
           "                        seconds after take-off without watching the car (nose up unless\n"
           "                        :down); the report lists every flight's air time and turn\n"
           "  --levels N            with --autopilot: play N levels one after another (without\n"
           "                        --play: won levels picked in the menu, back home after each)\n"
           "  --explore             with --headless: tap every button of the start-up and menu screens\n"
           "                        from a new install and a returning save; prints the screens and\n"
           "                        where each button leads, fails on a dead end or on a layout fault\n"
           "                        (a covered button, cut or crossing text, a button in the banner's\n"
           "                        strip) at the --window size\n"
           "  --clock-offset HOURS  move the clock of chests and daily gifts HOURS ahead (negative: back)\n"
           "  --rig NAME            run a physics rig (ramp, flip, ragdoll, runup) instead of the game; its\n"
           "                        figures go into the report under \"rig\" (with --headless for ramp)\n"
           "  --rig ramp            without --headless: watch the ramp rig in the window\n"
           "  --rig ragdoll         without --headless or --report: watch the car crash and the driver\n"
           "                        thrown out in the window\n"
           "  --rig look            show the renderer's look rig in the window instead of the game\n"
           "  --rig ui              show the UI toolkit's showcase screen in the window instead of the game\n"
           "  --rig hud             show the gameplay HUD and its panels in turn over a plain sky\n"
           "  --rig shop            show the shop and the character selection in turn\n"
           "  --rig chest           show a chest's life in turn: award, slots, opening, stage and cards\n"
           "  --rig car:N           show player car N (0-9) turning on a podium in the window\n"
           "  --rig garage          show all ten player cars side by side in the window\n"
           "  --rig track:N[:side]  show level N's track with the car driving it, chased or from the side\n"
           "  author level N|DESC   print the butted layout of level N or of a patch description\n"
           "  author checkpoints    list the patches that carry each track's checkpoints and the run-up\n"
           "                        each leaves before the stunt ahead\n"
           "  author challenges     rewrite the Challenge targets in economy.json from the tracks\n"
           "  --help                show this text\n"
           "\n"
           "Keys: Up/W gas, Down/S brake, Space boost, Left/A and Right/D pitch,\n"
           "Escape pause (outside a level: the quit prompt).\n"
           "A game controller, plugged in any time while a window is open, does the same:\n"
           "right trigger gas, left trigger brake, A boost, left stick, bumpers or pad pitch,\n"
           "Start and Back pause (outside a level: the quit prompt).\n";
}

} // namespace app
