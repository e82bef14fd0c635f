/*
 * Feeds the device object small memory files and checks the parsed size, then its overrides and
 * its pending resolution request. Bad or missing input gives 0 rather than a failure, so a caller
 * has to read 0 as unknown.
 */
#include "engine/platform/Device.h"
#include "engine/platform/TempDir.h"
#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::Device;
using engine::Log;

namespace {

int memoryFrom(const TempDir& dir, const std::string& meminfo) {
    const std::filesystem::path path = dir.path() / "meminfo";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // device reads it. Opening truncates, so each call replaces the previous content.
    std::ofstream(path) << meminfo;
    return Device(path).totalMemoryMB();
}

} // namespace

TEST(Device, MemoryComesFromTheMemTotalLine) {
    TempDir dir;
    LogCapture capture;
    // 16318412 / 1024 is 15935.95, and the fraction is dropped, not rounded.
    EXPECT_EQ(memoryFrom(dir, "MemTotal:       16318412 kB\nMemFree:  1000 kB\n"), 15935);
    EXPECT_EQ(memoryFrom(dir, "MemFree:  1000 kB\nMemTotal: 2097152 kB\n"), 2048);
    EXPECT_TRUE(Log::captured().empty());

    // The line must start with the exact name and hold a non-negative number followed by its unit;
    // "MemTotal: 2048" fails for lack of "kB".
    for (const char* malformed : {"", "MemFree: 1000 kB\n", "MemTotal: lots kB\n", "MemTotal: 2048",
                                  "MemTotal: -5 kB", "XMemTotal: 2048 kB\n"}) {
        EXPECT_EQ(memoryFrom(dir, malformed), 0) << malformed;
    }
    EXPECT_EQ(Device(dir.path() / "missing").totalMemoryMB(), 0);
    EXPECT_TRUE(
        Log::contains("Error: Could not read the memory size from " + (dir.path() / "missing").string()));
}

TEST(Device, ThisMachineReportsItsMemory) {
    EXPECT_GT(Device().totalMemoryMB(), 0);
}

TEST(Device, OverridesReplaceWhatTheMachineSays) {
    Device device;
    EXPECT_EQ(device.model(), "Desktop PC");
    EXPECT_EQ(device.screenWidth(), 1280);
    EXPECT_EQ(device.screenHeight(), 720);

    device.overrideTotalMemoryMB(512);
    device.overrideModel("Test Rig");
    device.setScreenSize(800, 600);
    device.setSleepTimeout(Device::kSleepNever);
    device.setQualityLevel(2);
    EXPECT_EQ(device.totalMemoryMB(), 512);
    EXPECT_EQ(device.model(), "Test Rig");
    EXPECT_EQ(device.screenWidth(), 800);
    EXPECT_EQ(device.screenHeight(), 600);
    EXPECT_EQ(device.sleepTimeout(), Device::kSleepNever);
    EXPECT_EQ(device.qualityLevel(), 2);
}

TEST(Device, ResolutionRequestsWaitForTheWindowLayer) {
    Device device;
    EXPECT_FALSE(device.takeResolutionRequest().has_value());
    device.requestResolution(800, 600, false);
    // A second request before the first is taken replaces it; requests don't queue up.
    device.requestResolution(1920, 1080, true);
    const auto request = device.takeResolutionRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->width, 1920);
    EXPECT_EQ(request->height, 1080);
    EXPECT_TRUE(request->fullscreen);
    EXPECT_FALSE(device.takeResolutionRequest().has_value()) << "taking clears it";
}
