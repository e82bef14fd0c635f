/*
 * Runs the game as a separate process against broken content, unusable folders, a data folder in
 * use and a damaged preferences file, then checks the exit code, the message and what is on disk.
 * Tests get their folders from freshDataDir and start the game through runGame; where an error
 * message matters the arguments end in 2>&1, so that it lands in the captured output. The failure
 * codes checked are 2 for unusable folders or log files, 3 for bad content and 6 for a folder
 * already in use.
 */
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/data/EconomyContent.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdlib.h>

using testing_support::freshDataDir;
using testing_support::runGame;
using testing_support::RunResult;

namespace {

namespace fs = std::filesystem;

// Reads a shipped content file whole, so a case can spoil one spot and leave the rest as it was. A
// file that cannot be opened gives an empty string.
std::string shipped(const std::string& file) {
    std::ifstream in(game::defaultContentDir() + "/" + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key stays and only its array is emptied, so the text is still valid JSON and the fault lies
// in the content. Dumping lays the file out afresh, so its line numbers need not match the shipped
// file; the case that uses this checks no line number.
std::string withoutLevelRecords() {
    nlohmann::json economy = nlohmann::json::parse(shipped("economy.json"));
    economy["level_details_For_Racing"] = nlohmann::json::array();
    return economy.dump(2);
}

// One fault: the content file to overwrite, the text to put there and a part of the message it
// must cause. The text is a function, so the shipped file is read only when the case runs.
struct ContentCase {
    const char* name;
    const char* file;
    std::function<std::string()> text;
    const char* message;
};

// Each fault in a copy of the shipped content: one line naming the file, its line and the field, and
// exit code 3, before anything is written.
TEST(DataSafety, EveryContentFaultEndsWithOneLineAndExitCodeThree) {
    const ContentCase kCases[] = {
        {"number beyond a double", "economy.json",
         [] {
             std::string t = shipped("economy.json");
             // The searched text is 12 characters long, so `at` is the first character of the
             // value, and the replaced length runs up to the next comma or brace. 1e400 is far
             // beyond the largest double, about 1.8e308.
             const auto at = t.find("\"fuelTime\": ") + 12;
             return t.replace(at, t.find_first_of(",}", at) - at, "1e400");
         },
         "number 1e400 is out of range"},
        {"a million levels of nesting", "economy.json", [] { return std::string(1000000, '['); },
         "economy.json:1: nests deeper than 64 levels"},
        {"no level records for a mode", "economy.json", withoutLevelRecords,
         "level_details_For_Racing needs at least one level record"},
        {"empty levels file", "levels.json", [] { return std::string(); }, "levels.json:1: not valid JSON"},
        {"broken levels file", "levels.json", [] { return std::string("{\"levels\": [\n{\"patches\": "); },
         "levels.json:2: not valid JSON"},
        {"no levels", "levels.json", [] { return std::string("{\"levels\": []}"); },
         "levels.json:1: levels needs at least one level"},
        {"level without patches", "levels.json",
         [] { return std::string("{\"levels\": [\n{\"level\": 0}]}"); },
         "levels.json:2: levels[0].patches is missing"},
        {"broken ads file", "ads.json", [] { return std::string("{\"placements\": {\n\"Default\": }"); },
         "ads.json:2: not valid JSON"},
        {"ads file not an object", "ads.json", [] { return std::string("[1, 2]"); },
         "ads.json:1: (document) must be a JSON object"},
    };
    for (const ContentCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string dir = freshDataDir("content-fault");
        const std::string content = dir + "-content";
        // The copy lies beside the data folder, not in it, so it is cleared here: files left by an
        // interrupted run would make the recursive copy fail, as it does not overwrite.
        fs::remove_all(content);
        fs::copy(game::defaultContentDir(), content, fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the game starts.
        std::ofstream(content + "/" + c.file, std::ios::trunc) << c.text();
        // The folder given on the command line, and the one in the environment.
        for (const bool fromEnvironment : {false, true}) {
            // The child process inherits the variable. It is set only around the run, because a
            // value left behind would also reach the runs that follow.
            if (fromEnvironment) {
                ::setenv("STUNTCAR_CONTENT", content.c_str(), 1);
            }
            const std::string option = fromEnvironment ? "" : " --content-dir " + content;
            const RunResult r = runGame("--headless --frames 5 --data-dir " + dir + option + " 2>&1");
            ::unsetenv("STUNTCAR_CONTENT");
            EXPECT_EQ(r.exitCode, 3) << r.out;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix.
            EXPECT_EQ(r.out.rfind("stuntcar: " + content + "/" + c.file + ":", 0), 0u) << r.out;
            EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
            EXPECT_FALSE(fs::exists(dir + "/GameSave01.dat"));
        }
        fs::remove_all(content);
    }
}

} // namespace

TEST(DataSafety, AnEmptyOrUnusableFolderOrLogIsExitCodeTwoWithAMessage) {
    struct Case {
        std::string args;
        const char* message;
    };
    const std::string dir = freshDataDir("unusable");
    fs::create_directories(dir);
    // An ordinary file in the place of a folder fails for whoever runs the tests, while a folder
    // without write permission would not stop the root user.
    std::ofstream(dir + "/a-file") << "x";
    // The quotes are for the shell: they pass an empty argument, which is a different case from
    // leaving the value out.
    const Case kCases[] = {
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--data-dir " + dir + "/a-file", "cannot use the data folder"},
        {"--data-dir " + dir + "/a-file/below", "cannot use the data folder"},
        {"--data-dir " + dir + " --log ''", "--log needs a file name"},
        {"--data-dir " + dir + " --log " + dir + "/a-file/game.log", "cannot write the log file"},
    };
    for (const Case& c : kCases) {
        const RunResult r = runGame("--headless --frames 5 " + c.args + " 2>&1");
        EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
}

// The second copy on a data folder refuses before it reads or writes anything; the first keeps all.
TEST(DataSafety, ASecondCopyOnTheSameDataFolderRefusesWithItsOwnExitCode) {
    const std::string dir = freshDataDir("two-copies");
    // This run creates the save and the preferences whose write times are compared below.
    ASSERT_EQ(runGame("--headless --frames 5 --data-dir " + dir).exitCode, 0);
    const auto saved = fs::last_write_time(dir + "/GameSave01.dat");
    const auto prefs = fs::last_write_time(dir + "/prefs.db");
    {
        // The test process itself stands in for the first copy and holds the lock until this block
        // ends.
        const auto first = engine::DataFolderLock::acquire(dir);
        ASSERT_EQ(first.outcome, engine::DataFolderLock::Outcome::Held);
        const RunResult r = runGame("--headless --frames 5 --data-dir " + dir + " 2>&1");
        EXPECT_EQ(r.exitCode, 6);
        EXPECT_NE(r.out.find("another copy of the game is already using the data folder"), std::string::npos)
            << r.out;
        EXPECT_EQ(fs::last_write_time(dir + "/GameSave01.dat"), saved);
        EXPECT_EQ(fs::last_write_time(dir + "/prefs.db"), prefs);
        // Asking again shows that the refused run did not release the lock. It also shows that a
        // second request from the same process is turned down.
        EXPECT_EQ(engine::DataFolderLock::acquire(dir).outcome, engine::DataFolderLock::Outcome::InUse);
    }
    EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir).exitCode, 0)
        << "the lock ends with its holder";
}

TEST(CommandLineLimits, LevelsPastTheLastLevelStopThereAndExit) {
    // The error stream is not merged here, since the output is parsed as JSON and a stray line
    // would break it.
    const RunResult r =
        runGame("--headless --autopilot --play arcade:30 --levels 3 --report json --data-dir " +
                freshDataDir("last-level"));
    ASSERT_EQ(r.exitCode, 0);
    const auto report = nlohmann::json::parse(r.out);
    // Three levels from level 30 would reach 32, but the report holds level 30 alone and the exit
    // code is still 0.
    ASSERT_EQ(report["levels"].size(), 1u);
    EXPECT_EQ(report["levels"][0]["level"], 30);
    EXPECT_EQ(report["levels"][0]["outcome"], "completed");
}

TEST(DataSafety, ACorruptPreferencesFileIsKeptAsideAndTheGameRuns) {
    const std::string dir = freshDataDir("corrupt-prefs");
    fs::create_directories(dir);
    // A SQLite database begins with a fixed header text, which 4096 bytes of 'x' do not contain,
    // so the file cannot be read as one.
    std::ofstream(dir + "/prefs.db") << std::string(4096, 'x');
    const RunResult r = runGame("--headless --frames 5 --data-dir " + dir + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("was unusable; kept as " + dir + "/prefs.db.corrupt"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("notice: Your settings file was damaged"), std::string::npos) << r.out;
    // Opened at the same path once the game has ended, which shows that a working database has
    // taken the damaged file's place.
    auto prefs = engine::SqlitePreferences::open(dir + "/prefs.db");
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->getInt("loadfirsttime"), 1) << "the new file took this run's values";
}
