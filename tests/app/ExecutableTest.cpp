#include "engine/platform/SqlitePreferences.h"
#include "game/data/EconomyContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

/// Runs the built game with `args`, capturing standard output.
RunResult runGame(const std::string& args) {
    // A caller that wants the error text redirects it itself ("2>&1"); the last redirection wins.
    const std::string cmd = std::string(STUNTCAR_BINARY) + " 2>/dev/null " + args;
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return r;
    }
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), p)) {
        r.out += buf.data();
    }
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string freshDataDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / ("stuntcar-exe-" + std::string(name));
    std::filesystem::remove_all(dir);
    return dir.string();
}

TEST(Executable, HeadlessRunPrintsTheReport) {
    // Straight into a level: a fresh install would otherwise hold the clock at the consent dialog.
    const RunResult r =
        runGame("--headless --play arcade:1 --frames 120 --report json --data-dir " + freshDataDir("frames"));
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["frames"], 120);
    EXPECT_EQ(j["physics_steps"], 100) << "2 s at 0.02 s a step";
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(j["exit"], 0);
    EXPECT_TRUE(j.contains("wall_ms"));
    EXPECT_EQ(j["screen"], j["scene"]) << "no menu screen outside the menu";
    EXPECT_TRUE(j["coins"].is_number_integer() && j["diamonds"].is_number_integer());
}

TEST(Executable, SecondsStopTheRun) {
    const RunResult r = runGame("--headless --seconds 0.5 --report json --data-dir " + freshDataDir("secs"));
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 30);
}

TEST(Executable, FirstRunCreatesTheSaveFileAndTheFirstRunKeys) {
    const std::string dir = freshDataDir("firstrun");
    ASSERT_EQ(runGame("--headless --seconds 1 --data-dir " + dir).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/GameSave01.dat"));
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
    std::filesystem::create_directories(dir + "/content");
    std::filesystem::copy_file(game::defaultContentDir() + "/economy.json", dir + "/content/economy.json");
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
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["chests"]["slots"], nlohmann::json::array({0, 0, 0}));
    EXPECT_EQ(j["chests"]["main_slot"], 0);
    EXPECT_EQ(j["cards_revealed"], 0);
    EXPECT_EQ(runGame("--clock-offset soon").exitCode, 2);
}

TEST(Executable, RigRunsInsteadOfTheGameAndFoldsItsFiguresIntoTheReport) {
    const RunResult r = runGame("--headless --rig ramp --report json");
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["scene"], "Rig");
    EXPECT_EQ(j["physics_steps"], j["rig"]["physics_steps"]);
    EXPECT_TRUE(j["rig"]["landed"].get<bool>());
    for (const char* key : {"max_height", "airborne_seconds", "top_speed_kmh"}) {
        EXPECT_TRUE(j["rig"].contains(key)) << key;
    }
}

TEST(Executable, AuthorLevelPrintsTheButtedLayoutOfADescription) {
    const RunResult r = runGame("author level 0-15,4");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("0 StartPad z -15..15", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("2 Loop z 25..63"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("4 Finish"), std::string::npos) << r.out;
}

TEST(Executable, BadOptionsExitWithCodeTwo) {
    for (const char* bad : {"--bogus", "--frames", "--frames ten", "--seconds -1", "--report xml",
                            "--rig loop", "--rig track:x", "--ads fill=2", "--ads colour=1"}) {
        EXPECT_EQ(runGame(std::string("--headless ") + bad).exitCode, 2) << bad;
    }
    EXPECT_EQ(runGame("author").exitCode, 2);
    EXPECT_EQ(runGame("author bogus").exitCode, 2);
    EXPECT_EQ(runGame("--help").exitCode, 0);
}

TEST(Executable, CarRigsShowTheCarsAndRefuseUnknownOnes) {
    for (const char* rig : {"garage", "car:0", "car:9"}) {
        const RunResult r = runGame(std::string("--headless --frames 30 --report json --rig ") + rig);
        ASSERT_EQ(r.exitCode, 0) << rig;
        EXPECT_EQ(nlohmann::json::parse(r.out)["scene"], "Cars") << rig;
    }
    EXPECT_EQ(runGame("--headless --rig car:10").exitCode, 2);
}

} // namespace
