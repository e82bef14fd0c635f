/*
 * Checks colour decoding, the named colours and component-wise arithmetic. Channels are floats
 * where 1.0 stands for byte 255, and alpha takes part in the arithmetic like the others.
 */
#include "engine/math/Color.h"
#include "engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Color, HexAndBytesDecodeTheSameChannels) {
    // The hex digits run red, green, blue, alpha from the highest byte down.
    EXPECT_EQ(Color::fromHex(0xFF8000FFu), Color::fromRgba8(255, 128, 0, 255));
    EXPECT_EQ(Color::fromHex(0x00000000u), Color::clear());
    EXPECT_EQ(Color::fromHex(0xFFFFFFFFu), Color::white());
    const Color c = Color::fromHex(0x336699CCu);
    EXPECT_FLOAT_EQ(c.r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(c.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0x99 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 0xCC / 255.0f);
    // Alpha may be left out and then means opaque.
    EXPECT_EQ(Color::fromRgba8(0, 0, 255).a, 1.0f);
}

TEST(Color, NamedColoursAreOpaqueExceptClear) {
    for (const Color c : {Color::white(), Color::black(), Color::red(), Color::green(), Color::blue(),
                          Color::yellow(), Color::cyan(), Color::magenta(), Color::gray()}) {
        EXPECT_EQ(c.a, 1.0f) << c;
    }
    EXPECT_EQ(Color::clear().a, 0.0f);
}

TEST(Color, ArithmeticAndLerp) {
    const Color tint{0.5f, 1.0f, 0.25f, 1.0f};
    EXPECT_EQ(Color::white() * tint, tint);
    // Results are not clamped to 1, alpha included.
    EXPECT_EQ(tint * 2.0f, (Color{1.0f, 2.0f, 0.5f, 2.0f}));
    EXPECT_EQ(tint / 2.0f, 0.5f * tint);
    EXPECT_EQ(Color::white() - tint, (Color{0.5f, 0.0f, 0.75f, 0.0f}));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color::gray());
    // lerp limits t to 1, so 4.0 stops at white.
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 4.0f), Color::white());
    // lerpUnclamped runs on: from all zeros, twice gray (0.5, 0.5, 0.5, 1) is (1, 1, 1, 2).
    EXPECT_EQ(Color::lerpUnclamped(Color::clear(), Color::gray(), 2.0f), (Color{1.0f, 1.0f, 1.0f, 2.0f}));
}
