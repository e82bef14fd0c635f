#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

/// Runs the built game with `args`, capturing standard output.
RunResult runGame(const std::string& args) {
    const std::string cmd = std::string(STUNTCAR_BINARY) + " " + args + " 2>/dev/null";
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
    const RunResult r = runGame("--headless --frames 120 --report json --data-dir " + freshDataDir("frames"));
    ASSERT_EQ(r.exitCode, 0);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["frames"], 120);
    EXPECT_EQ(j["physics_steps"], 100) << "2 s at 0.02 s a step";
    EXPECT_NEAR(j["simulated_seconds"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(j["exit"], 0);
    EXPECT_TRUE(j.contains("wall_ms"));
}

TEST(Executable, SecondsStopTheRun) {
    const RunResult r = runGame("--headless --seconds 0.5 --report json --data-dir " + freshDataDir("secs"));
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 30);
}

TEST(Executable, BadOptionsExitWithCodeTwo) {
    for (const char* bad : {"--bogus", "--frames", "--frames ten", "--seconds -1", "--report xml"}) {
        EXPECT_EQ(runGame(std::string("--headless ") + bad).exitCode, 2) << bad;
    }
    EXPECT_EQ(runGame("--help").exitCode, 0);
}

} // namespace
