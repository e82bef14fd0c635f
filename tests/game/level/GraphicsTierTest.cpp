/*
 * Checks how a graphics tier is picked and what the tiers mean for rendering. Rows of renderer
 * string, memory in MB and setting text go through GraphicsTier::choose, and each row names the
 * tier that must come out. The second test compares the RenderQuality values of the three tiers.
 * Both call static functions directly, with no engine fixture.
 */
#include "game/level/GraphicsTier.h"

#include <gtest/gtest.h>

namespace {

using engine::RenderQuality;
using game::GraphicsTier;
using Tier = RenderQuality::Tier;

constexpr const char* kGpu = "Mali-G52 MC2";

struct Case {
    const char* renderer;
    int memoryMB;
    const char* setting;
    Tier expected;
};

TEST(GraphicsTier, ChosenFromTheRendererAndTheMemoryClassUnlessTheSettingNamesOne) {
    const Case cases[] = {
        // Software rasterizers, whatever the memory.
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 16000, "", Tier::Low},
        {"softpipe", 8000, "", Tier::Low},
        {"Software Rasterizer", 3000, "", Tier::Low},
        {"Google SwiftShader", 1500, "", Tier::Low},
        // A GPU in each memory class; the class boundaries belong to no class.
        {kGpu, 1500, "", Tier::Low},
        {kGpu, 3000, "", Tier::Medium},
        {kGpu, 5000, "", Tier::High},
        {kGpu, 2048, "", Tier::High},
        {kGpu, 4096, "", Tier::High},
        {kGpu, 8000, "", Tier::High},
        {kGpu, 0, "", Tier::High},
        // The setting wins when it names a tier, and is ignored otherwise.
        {"llvmpipe", 16000, "high", Tier::High},
        {kGpu, 8000, "low", Tier::Low},
        {kGpu, 1500, "medium", Tier::Medium},
        {kGpu, 1500, "ultra", Tier::Low},
    };
    // The setting rows pair the text with hardware that would give another tier by itself: 8000 MB
    // alone gives High, so Low must come from the setting. The "ultra" row has 1500 MB, so falling
    // back to High on unknown text would fail it.
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicsTier::choose(c.renderer, c.memoryMB, c.setting), c.expected)
            << c.renderer << ", " << c.memoryMB << " MB, setting '" << c.setting << "'";
    }
}

TEST(GraphicsTier, TheTopTierKeepsTheFullLookAndLowerTiersGiveUpTheCostlyParts) {
    const RenderQuality high = RenderQuality::of(Tier::High);
    EXPECT_EQ(high.shadowMapSize, 2048);
    EXPECT_TRUE(high.softShadowTaps);
    EXPECT_EQ(high.renderScale, 1.0f);
    const RenderQuality medium = RenderQuality::of(Tier::Medium);
    EXPECT_LT(medium.shadowMapSize, high.shadowMapSize);
    EXPECT_FALSE(medium.softShadowTaps) << "one filtered tap";
    const RenderQuality low = RenderQuality::of(Tier::Low);
    EXPECT_EQ(low.shadowMapSize, 0) << "blob shadows instead of a shadow map";
    EXPECT_LT(low.renderScale, 1.0f);
    // Name and parse must round-trip; a new tier is covered once it is added to this list.
    for (const Tier t : {Tier::Low, Tier::Medium, Tier::High}) {
        EXPECT_EQ(RenderQuality::parse(RenderQuality::name(t)), t);
    }
}

} // namespace
