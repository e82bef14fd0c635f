/*
 * Checks how text is broken into lines, aligned, sized, cut off and styled, using a fake font with
 * simple measures so that positions can be worked out by hand. A plain glyph advances 0.6 of the
 * font size, a line is as tall as the font size, and successive baselines are 1.2 font sizes
 * apart. At the default size of 10 that makes 6, 10 and 12. Rectangles have y pointing up, so
 * later lines have smaller y.
 */
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextLayoutResult;
using engine::TextSettings;

class TextLayoutTest : public ::testing::Test {
protected:
    // The settings point at the fixture's own font, so they must not outlive the test.
    TextSettings settings(float size = 10.0f) {
        TextSettings s;
        s.font = &font;
        s.fontSize = size;
        return s;
    }
    static std::vector<float> xs(const TextLayoutResult& r) {
        std::vector<float> out;
        for (const auto& g : r.glyphs) {
            out.push_back(g.box.x);
        }
        return out;
    }
    testing_support::FakeFont font;
};

// "aaa bbb" needs 7 * 6 = 42 and misses the width of 40 by 2, so each word gets its own line.
// Spaces yield no glyph, which leaves 9, with glyph 3 the first b. The ten-letter word breaks
// after six letters, 36 wide.
TEST_F(TextLayoutTest, WrapsAtSpacesAndMidWordOnlyWhenAWordIsTooLong) {
    TextSettings s = settings();
    const Rect box{0, 0, 40, 100};
    TextLayoutResult r = TextLayout::layout("aaa bbb ccc", s, box);
    EXPECT_EQ(r.lineCount, 3);
    ASSERT_EQ(r.glyphs.size(), 9u);
    EXPECT_EQ(r.glyphs[3].box.x, 0.0f);
    EXPECT_EQ(r.glyphs[3].box.y, r.glyphs[0].box.y - 12.0f);

    r = TextLayout::layout("abcdefghij", s, box);
    EXPECT_EQ(r.lineCount, 2);
    r = TextLayout::layout("one\ntwo", s, {0, 0, 400, 100});
    EXPECT_EQ(r.lineCount, 2);

    s.wrap = false;
    r = TextLayout::layout("aaa bbb ccc", s, box);
    EXPECT_EQ(r.lineCount, 1);
    // On one line the text is 11 * 6 = 66 wide, more than the 40 available.
    EXPECT_FALSE(r.fits);
}

// The baseline lies 2 above the bottom of the line at this size. In a box 50 high the top line
// spans 40 to 50, giving 42; the middle one starts at 20, giving 22. Right alignment starts at 100
// - 12 = 88.
TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float x;
        float baseline;
    };
    // "ab" is 12 wide (the trailing advance of the last glyph included); one line is 10 tall.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 42}, {TextAnchor::UpperRight, 88, 42}, {TextAnchor::MiddleCenter, 44, 22},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 44, 2},
    };
    for (const Case& c : cases) {
        TextSettings s = settings();
        s.alignment = c.anchor;
        const TextLayoutResult r = TextLayout::layout("ab", s, {0, 0, 100, 50});
        ASSERT_EQ(r.glyphs.size(), 2u);
        EXPECT_EQ(r.glyphs[0].box.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_EQ(r.glyphs[0].box.y, c.baseline) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    TextSettings s = settings();
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 40;
    s.wrap = false;
    // 4 glyphs of 0.6 em must fit 60 wide: 25 at most.
    EXPECT_EQ(TextLayout::layout("aaaa", s, {0, 0, 60, 100}).fontSize, 25.0f);
    // Wrapped, two glyphs per line at 40 still fit in height.
    s.wrap = true;
    // At 40 a glyph is 24 wide, so two take 48 of the 60, and two lines need 40 + 48 = 88 of the
    // 100.
    EXPECT_EQ(TextLayout::layout("aaaa", s, {0, 0, 60, 100}).fontSize, 40.0f);
    // Nothing fits: the minimum is used anyway.
    EXPECT_EQ(TextLayout::layout("aaaa aaaa aaaa", s, {0, 0, 10, 5}).fontSize, 10.0f);
}

// Three lines need 10, 22 and 34 in height, so 30 holds two of them. A box only 4 high holds none,
// yet the first line stays.
TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheRectangleButKeepsTheFirst) {
    TextSettings s = settings();
    EXPECT_EQ(TextLayout::layout("a\nb\nc", s, {0, 0, 100, 30}).lineCount, 2);
    EXPECT_EQ(TextLayout::layout("a\nb\nc", s, {0, 0, 100, 4}).lineCount, 1);
    s.truncate = false;
    EXPECT_EQ(TextLayout::layout("a\nb\nc", s, {0, 0, 100, 30}).lineCount, 3);
}

TEST_F(TextLayoutTest, MarkupStylesCharactersAndUnknownTagsStayText) {
    TextSettings s = settings();
    TextLayoutResult r = TextLayout::layout("a<b>b</b>c", s, {0, 0, 400, 50});
    // The bold b advances 7 instead of 6, which moves the c from 12 to 13.
    EXPECT_EQ(xs(r), (std::vector<float>{0, 6, 13}));

    s.color = {1, 1, 1, 0.5f};
    r = TextLayout::layout("<color=#ff0000>r</color>w", s, {0, 0, 400, 50});
    ASSERT_EQ(r.glyphs.size(), 2u);
    // The tag replaces the hue, while the alpha still comes from the settings.
    EXPECT_EQ(r.glyphs[0].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(r.glyphs[1].color, s.color);

    // Neither an unknown tag nor a closing tag without its opening one is consumed, so all eight
    // characters become glyphs.
    EXPECT_EQ(TextLayout::layout("<x>a</b>", s, {0, 0, 400, 50}).glyphs.size(), 8u);
    s.richText = false;
    EXPECT_EQ(TextLayout::layout("<b>a</b>", s, {0, 0, 400, 50}).glyphs.size(), 8u);

    s.richText = true;
    r = TextLayout::layout("<size=20>A</size>b", s, {0, 0, 400, 50});
    EXPECT_EQ(r.glyphs[0].box.height, 16.0f);
    // The second glyph starts after the advance of the large one, 0.6 * 20 = 12.
    EXPECT_EQ(r.glyphs[1].box.x, 12.0f);
}

// The caret's y is the bottom of the line, not the baseline at 42. Empty text still has a caret,
// at the start of the first line.
TEST_F(TextLayoutTest, CaretFollowsTheLastCharacter) {
    const TextLayoutResult r = TextLayout::layout("ab", settings(), {0, 0, 100, 50});
    EXPECT_EQ(r.caret, (engine::Vector2{12, 40}));
    EXPECT_EQ(r.caretHeight, 10.0f);
    EXPECT_EQ(TextLayout::layout("", settings(), {0, 0, 100, 50}).caret, (engine::Vector2{0, 40}));
}

} // namespace
