/*
 * Checks the text side of rendering: decoding UTF-8 into code points, then looking up and
 * measuring glyphs baked from a font file. Measuring adds glyph advances and kerning, with '?'
 * standing in for what was not baked. The glyph tests need the real fonts and skip themselves
 * without them, while the decoder and the missing file case run anywhere.
 */
#include "engine/render/FontAtlas.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::FontAtlas;

// Bad input costs one U+FFFD per rejected byte, so a three-byte surrogate gives three. Some
// literals are split because a hex escape swallows following hex digits: "\xAC5" would not end at
// AC.
TEST(FontAtlas, DecodesUtf8AndReplacesWhatIsMalformed) {
    const struct {
        const char* what;
        std::string text;
        std::u32string decoded;
    } cases[] = {
        // what, bytes, code points
        {"ascii", "Go!", U"Go!"},
        {"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"three bytes",
         "\xE2\x82\xAC"
         "5",
         U"\u20AC5"},
        {"four bytes", "\xF0\x9F\x8F\x81", U"\U0001F3C1"},
        {"cut short", "a\xE2\x82", U"a\uFFFD\uFFFD"},
        {"stray continuation",
         "\x80"
         "b",
         U"\uFFFDb"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontAtlas::decodeUtf8(c.text), c.decoded) << c.what;
    }
}

class FontAtlasLoaded : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(FontAtlas::fontFile(FontAtlas::Style::Regular))) {
            // A skip during SetUp keeps the test body from running at all.
            GTEST_SKIP() << "DejaVu fonts are not installed";
        }
    }
};

TEST_F(FontAtlasLoaded, BakesLatinOneWithMetricsAndKerning) {
    const FontAtlas& font = FontAtlas::get(FontAtlas::Style::Regular);
    ASSERT_TRUE(font.loaded());
    EXPECT_GT(font.ascent(), 0.0f);
    EXPECT_LT(font.descent(), 0.0f);
    // Descent is negative, so subtracting it gives the full line height.
    EXPECT_NEAR(font.ascent() - font.descent(), FontAtlas::kBakedPixels, 0.5f);
    for (const char32_t c : {U'A', U'g', U'\u00E9', U'\u20AC', U'\u2605'}) {
        const FontAtlas::Glyph* g = font.glyph(c);
        ASSERT_NE(g, nullptr) << static_cast<int>(c);
        EXPECT_GT(g->advance, 0.0f);
        EXPECT_LT(g->uvMin.x, g->uvMax.x);
        EXPECT_LT(g->uvMin.y, g->uvMax.y);
    }
    EXPECT_LT(font.glyph(U'g')->min.y, 0.0f) << "the descender hangs below the baseline";
    // Looking up a glyph reports the gap as null; only measuring falls back to '?'.
    EXPECT_EQ(font.glyph(U'\u4E2D'), nullptr) << "not baked";
    EXPECT_LT(font.kerning(U'A', U'V'), 0.0f) << "A and V tuck together";
    EXPECT_NEAR(font.measure(U"AV"),
                font.glyph(U'A')->advance + font.glyph(U'V')->advance + font.kerning(U'A', U'V'), 1e-3f);
    EXPECT_EQ(font.measure(U"\u4E2D"), font.measure(U"?")) << "missing glyphs take the place of '?'";

    const FontAtlas& bold = FontAtlas::get(FontAtlas::Style::Bold);
    EXPECT_GT(bold.measure(U"Stunt"), font.measure(U"Stunt")) << "bold is wider";
}

TEST(FontAtlas, MissingFontFileLeavesTextBlankAndSaysSo) {
    // The error is expected, so it is captured rather than printed. Both settings are shared by
    // the whole program and are put back at the end.
    engine::Log::setEcho(false);
    engine::Log::startCapture();
    const FontAtlas font("/nonexistent/font.ttf");
    EXPECT_FALSE(font.loaded());
    EXPECT_EQ(font.glyph(U'A'), nullptr);
    // With nothing baked there is no '?' to fall back on either, so the width is zero.
    EXPECT_EQ(font.measure(U"Anything"), 0.0f);
    EXPECT_TRUE(engine::Log::contains("Cannot read the font /nonexistent/font.ttf"));
    engine::Log::stopCapture();
    engine::Log::setEcho(true);
}

} // namespace
