/*
 * Checks the three places a log line can go, memory, a file and stderr, and that each can be
 * switched on and off. The tests run with capture on and echo off, set up by a member of the
 * fixture, and read back what was logged.
 */
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using engine::Log;

namespace {

class LogTest : public testing::Test {
protected:
    // Closes the file even when a failed assertion leaves a test early, so later tests do not
    // write to it.
    void TearDown() override { Log::closeFile(); }

    LogCapture capture_;
};

// The process id keeps test runs at the same time from sharing a file.
std::filesystem::path tempLogPath() {
    return std::filesystem::temp_directory_path() / ("stuntcar-log-" + std::to_string(getpid()) + ".txt");
}

} // namespace

TEST_F(LogTest, CapturesLinesAsWrittenWithErrorPrefix) {
    Log::info("Loaded track 3");
    Log::error("Missing texture road.png");

    EXPECT_EQ(Log::captured(),
              (std::vector<std::string>{"Loaded track 3", "Error: Missing texture road.png"}));
    EXPECT_TRUE(Log::contains("texture road"));
    EXPECT_FALSE(Log::contains("track 4"));
}

TEST_F(LogTest, StartDropsEarlierLinesAndStopKeepsThemReadable) {
    Log::info("before");
    // The fixture is already capturing, so "before" has been stored and this second start must
    // clear it.
    Log::startCapture();
    Log::info("kept");
    Log::stopCapture();
    Log::info("after stop");

    EXPECT_EQ(Log::captured(), std::vector<std::string>{"kept"});
}

TEST_F(LogTest, FileGetsEveryLineUntilClosed) {
    const std::filesystem::path path = tempLogPath();
    ASSERT_TRUE(Log::openFile(path));
    Log::info("first");
    Log::error("second");
    Log::closeFile();
    Log::info("not in the file");

    std::ifstream in(path);
    std::stringstream contents;
    contents << in.rdbuf();
    EXPECT_EQ(contents.str(), "first\nError: second\n");
    std::filesystem::remove(path);
}

TEST_F(LogTest, UnopenableFileFailsWithOneErrorLine) {
    // The parent folder does not exist and openFile does not create it. The failure is reported
    // both by the result and by a line in the log.
    EXPECT_FALSE(Log::openFile("/nonexistent-folder/log.txt"));
    ASSERT_EQ(Log::captured().size(), 1U);
    EXPECT_TRUE(Log::contains("Error: Could not open log file /nonexistent-folder/log.txt"));
}

TEST_F(LogTest, EchoGoesToStderrOnlyWhenOn) {
    testing::internal::CaptureStderr();
    Log::info("silent");
    // Needs no reset here, since the destructor of capture_ turns echo on anyway.
    Log::setEcho(true);
    Log::info("loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud\n");
}
