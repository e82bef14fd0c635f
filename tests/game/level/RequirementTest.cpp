/*
 * Checks which quality level the Requirement component sets for a given amount of device memory,
 * including sizes where it leaves the level alone.
 */
#include "game/level/Requirement.h"
#include "engine/platform/Device.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class RequirementTest : public testing_support::EngineFixture {};

TEST_F(RequirementTest, QualityLevelFollowsTheMemoryClass) {
    struct Case {
        int memoryMB;
        int expectedQuality;
    };
    // memory MB | quality level (7 = left unchanged)
    const Case cases[] = {{1024, 7}, {1536, 0}, {2047, 0}, {2048, 7}, {3000, 2},
                          {4096, 7}, {5000, 5}, {6144, 7}, {16000, 7}};
    engine::Device& device = engine::Device::current();
    const int memoryBefore = device.totalMemoryMB();
    const int qualityBefore = device.qualityLevel();
    for (const Case& c : cases) {
        device.overrideTotalMemoryMB(c.memoryMB);
        // 7 is never a result the component is expected to set, so finding it afterwards means the
        // level was not touched. It has to be set before the component is added, which is when the
        // choice is made.
        device.setQualityLevel(7);
        scene().createObject("Requirement").addComponent<game::Requirement>();
        EXPECT_EQ(device.qualityLevel(), c.expectedQuality) << c.memoryMB << " MB";
    }
    // The device object outlives the test, so both values are put back for later tests.
    device.overrideTotalMemoryMB(memoryBefore);
    device.setQualityLevel(qualityBefore);
}

} // namespace
