/*
 * Runs the game as a child process with various command lines and checks the exit code and the
 * output, mostly by way of the JSON that --report json prints. Tests that read a report first
 * assert exit code 0, since a failed run need not print JSON and the parser throws on anything
 * else. Runs that start from a fresh install get a folder from freshDataDir, which also keeps
 * tests running at the same time off each other's data. Broken content is written into a folder of
 * the test's own and named with --content-dir.
 */
#include "engine/platform/SqlitePreferences.h"
#include "game/data/EconomyContent.h"
#include "support/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

using testing_support::freshDataDir;
using testing_support::runGame;
using testing_support::RunResult;

TEST(Executable, HeadlessRunPrintsTheReport) {
    // Straight into a level: a fresh install would otherwise hold the clock at the consent dialog.
    const RunResult r =
        runGame("--headless --play arcade:1 --frames 120 --report json --data-dir " + freshDataDir("frames"));
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    // A headless frame stands for 1/60 s of simulated time, so 120 frames make 2 s and the counts
    // come out exact.
    EXPECT_EQ(j["frames"], 120);
    EXPECT_EQ(j["physics_steps"], 100) << "2 s at 0.02 s a step";
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(j["exit"], 0);
    // Real time differs from run to run, so only the presence of the figure is checked.
    EXPECT_TRUE(j.contains("wall_ms"));
    EXPECT_EQ(j["screen"], j["scene"]) << "no menu screen outside the menu";
    EXPECT_TRUE(j["coins"].is_number_integer() && j["diamonds"].is_number_integer());
}

// A race the autopilot wins reports where the opponent was along its own track, its wrecks and the
// track's length; other modes carry none of these.
TEST(Executable, ARaceReportsTheOpponent) {
    struct Case {
        const char* play;
        bool racing;
    };
    // The arcade run is the counter-example: it must be completed as well, yet carry no opponent
    // figures.
    for (const Case c : {Case{"racing:1", true}, Case{"arcade:1", false}}) {
        SCOPED_TRACE(c.play);
        const RunResult r =
            runGame(std::string("--headless --autopilot --play ") + c.play + " --report json --data-dir " +
                    freshDataDir(c.racing ? "race" : "arcade"));
        ASSERT_EQ(r.exitCode, 0);
        const auto j = nlohmann::json::parse(r.out);
        ASSERT_EQ(j["outcome"], "completed");
        EXPECT_EQ(j.contains("opponent_progress"), c.racing);
        // `j` is const, and reading a missing key from a const nlohmann object is undefined, so
        // these figures are read only for the race.
        if (c.racing) {
            // Above 0.3 shows that the opponent really drove; below 1.0 shows that it had not
            // finished when the player won.
            EXPECT_GT(j["opponent_progress"].get<double>(), 0.3);
            EXPECT_LT(j["opponent_progress"].get<double>(), 1.0);
            EXPECT_EQ(j["opponent_wrecks"], 0);
            EXPECT_GT(j["track_length"].get<double>(), 300.0);
        }
    }
}

TEST(Executable, HeadlessRunsPaintAndSynthesizeNothing) {
    // Nothing is shown or heard headless, so no picture is painted and no sound made, however far the
    // run goes: a level's start, a first launch at the consent dialog, a first run through the menus.
    const char* const runs[] = {"--play arcade:1 --frames 120", "--seconds 3", "--autopilot --levels 1"};
    int n = 0;
    for (const char* run : runs) {
        // The counter gives the runs the folders quiet0, quiet1 and quiet2, so each one is a first
        // launch and none continues from the run before.
        const RunResult r = runGame(std::string("--headless ") + run + " --report json --data-dir " +
                                    freshDataDir(("quiet" + std::to_string(n++)).c_str()));
        ASSERT_EQ(r.exitCode, 0) << run;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["painted_pictures"], 0) << run;
        EXPECT_EQ(j["synthesized_sounds"], 0) << run;
    }
}

TEST(Executable, SecondsStopTheRun) {
    const RunResult r = runGame("--headless --seconds 0.5 --report json --data-dir " + freshDataDir("secs"));
    ASSERT_EQ(r.exitCode, 0);
    // Half a second at 60 frames a second is 30 frames.
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 30);
}

TEST(Executable, FirstRunCreatesTheSaveFileAndTheFirstRunKeys) {
    const std::string dir = freshDataDir("firstrun");
    ASSERT_EQ(runGame("--headless --seconds 1 --data-dir " + dir).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/GameSave01.dat"));
    // The database is read directly after the process has ended, so the values checked are those
    // that reached the disk.
    auto prefs = engine::SqlitePreferences::open(dir + "/prefs.db");
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->getInt("LevelsUnlocked"), 1);
    EXPECT_EQ(prefs->getInt("loadfirsttime"), 1);
}

TEST(Executable, BrokenContentStopsTheGameWithAClearError) {
    const std::string dir = freshDataDir("content");
    std::filesystem::create_directories(dir + "/content");
    std::ofstream(dir + "/content/economy.json") << "{\"vehicles\": [}";
    const RunResult r =
        runGame("--headless --frames 1 --data-dir " + dir + " --content-dir " + dir + "/content 2>&1");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.out.find("economy.json:1: not valid JSON"), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir + "/GameSave01.dat")) << "nothing runs on half-read data";
}

TEST(Executable, BrokenChestsStopTheGameWithAClearError) {
    const std::string dir = freshDataDir("chests");
    // The content folder applies to every file, so all of them come along and only the chests break.
    std::filesystem::create_directories(dir);
    // The copy creates the content folder but not its parent, which is why the data folder is made
    // first. Without the recursive option it does not descend into subfolders.
    std::filesystem::copy(game::defaultContentDir(), dir + "/content");
    // Opening the stream empties the copied file. The new text is valid JSON with the right key,
    // so it passes the parser and is stopped by the check for the three chests.
    std::ofstream(dir + "/content/treasure.json") << "{\"chests\": []}";
    const RunResult r =
        runGame("--headless --frames 1 --data-dir " + dir + " --content-dir " + dir + "/content 2>&1");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.out.find("treasure.json:1: chests must hold the Common, Rare and Epic chests"),
              std::string::npos)
        << r.out;
}

TEST(Executable, TheReportListsTheChestsAndAClockOffsetMustBeHours) {
    const RunResult r =
        runGame("--headless --frames 2 --clock-offset 25 --report json --data-dir " + freshDataDir("offset"));
    // 25 hours is an offset of more than a day, and on a new install it must leave the chest
    // figures at their starting values.
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["chests"]["slots"], nlohmann::json::array({0, 0, 0}));
    EXPECT_EQ(j["chests"]["main_slot"], 0);
    EXPECT_EQ(j["cards_revealed"], 0);
    // A word where hours are expected ends with code 2, like the other bad options below.
    EXPECT_EQ(runGame("--clock-offset soon").exitCode, 2);
}

TEST(Executable, RigRunsInsteadOfTheGameAndFoldsItsFiguresIntoTheReport) {
    const RunResult r = runGame("--headless --rig ramp --report json");
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["scene"], "Rig");
    // The top-level count must be the rig's own, with no steps of the game added to it.
    EXPECT_EQ(j["physics_steps"], j["rig"]["physics_steps"]);
    EXPECT_TRUE(j["rig"]["landed"].get<bool>());
    // Only the presence of these figures is checked, so a change to the car's handling does not
    // break the test.
    for (const char* key : {"max_height", "airborne_seconds", "top_speed_kmh"}) {
        EXPECT_TRUE(j["rig"].contains(key)) << key;
    }
}

TEST(Executable, AuthorLevelPrintsTheButtedLayoutOfADescription) {
    const RunResult r = runGame("author level 0-15,4");
    EXPECT_EQ(r.exitCode, 0);
    // The pieces lie end to end. The pad ends at 15 and the loop, third in the list, starts at 25,
    // so the piece between them covers 15 to 25.
    EXPECT_EQ(r.out.rfind("0 StartPad z -15..15", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("2 Loop z 25..63"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("4 Finish"), std::string::npos) << r.out;
}

// A learner's press on every jump: the report lists each flight, and a second's press off the first
// kicker turns one flip the car lands upright.
TEST(Executable, AHeldRotateReportsEveryFlight) {
    const RunResult r = runGame("--headless --autopilot --play arcade:1 --hold-rotate 1.0:down --report json "
                                "--data-dir " +
                                freshDataDir("hold"));
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_TRUE(j.contains("flights"));
    // Asserted rather than expected, because taking element 0 of an empty const array below would
    // be undefined.
    ASSERT_FALSE(j["flights"].empty());
    const auto& first = j["flights"][0];
    // The sum accepts a flip of either kind, as long as there is exactly one; the sign of the
    // turned degrees below tells the direction.
    EXPECT_EQ(first["front_flips"].get<int>() + first["back_flips"].get<int>(), 1);
    EXPECT_TRUE(first["upright"].get<bool>());
    // A whole turn is 360 degrees. The bound of 300 leaves 60 for the angles at which the car
    // takes off and lands.
    EXPECT_LT(first["turned_degrees"].get<double>(), -300.0) << "nose down";
    EXPECT_GT(first["air_seconds"].get<double>(), 1.0);
}

TEST(Executable, BadOptionsExitWithCodeTwo) {
    // The entries cover an unknown option, a missing value, text in place of a number, values out
    // of range and unknown choices. "nan" has an entry of its own because number parsers commonly
    // accept it and a comparison with it is false, so a plain range check can let it through.
    for (const char* bad :
         {"--bogus", "--frames", "--frames ten", "--seconds -1", "--report xml", "--rig loop",
          "--rig track:x", "--ads fill=2", "--ads colour=1", "--hold-rotate", "--hold-rotate 0",
          "--hold-rotate 6", "--hold-rotate nan", "--hold-rotate 1:sideways"}) {
        EXPECT_EQ(runGame(std::string("--headless ") + bad).exitCode, 2) << bad;
    }
    // author takes the place of the options, so it runs without --headless; a missing or unknown
    // subcommand is an error too.
    EXPECT_EQ(runGame("author").exitCode, 2);
    EXPECT_EQ(runGame("author bogus").exitCode, 2);
    EXPECT_EQ(runGame("--help").exitCode, 0);
}

TEST(Executable, CarRigsShowTheCarsAndRefuseUnknownOnes) {
    // car:0 and car:9 are the two ends of the accepted range, and car:10 below is the first number
    // past it.
    for (const char* rig : {"garage", "car:0", "car:9"}) {
        // A data folder of its own: other tests run the game at the same time, one copy per folder.
        const RunResult r = runGame(std::string("--headless --frames 30 --report json --rig ") + rig +
                                    " --data-dir " + freshDataDir("cars"));
        ASSERT_EQ(r.exitCode, 0) << rig;
        EXPECT_EQ(nlohmann::json::parse(r.out)["scene"], "Cars") << rig;
    }
    EXPECT_EQ(runGame("--headless --rig car:10").exitCode, 2);
}

} // namespace
