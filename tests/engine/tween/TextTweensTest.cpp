/*
 * Checks the typewriter effect, first as a plain function from progress to text and then as a
 * tween that writes to a label. Revealed characters replace the old text from the left, while the
 * rest of the old text or random filler stands in for what is still to come. Progress counts
 * visible characters, so rich text tags and the extra bytes of multi-byte characters take no time.
 * The last test covers numbers that count up or down and are turned into text at each update.
 */
#include "engine/tween/TextTweens.h"
#include "engine/tween/TweenFixture.h"
#include "engine/tween/TypedText.h"
#include "engine/util/NumberText.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using engine::ScrambleMode;
using engine::TypedText;
using engine::TypedTextOptions;
namespace tweens = engine::tweens;

namespace {

// Progress that reveals exactly `count` of `length` characters.
float revealing(int count, int length) {
    // The half keeps the progress clear of the boundary between two characters. For 2 of 5 it
    // gives 2.5 / 5 = 0.5, and 0.5 * 5 cut down to a whole number is 2; plain 2 / 5 could round to
    // just below 2.
    return (static_cast<float>(count) + 0.5f) / static_cast<float>(length);
}

TEST(TypedText, RevealsLeftToRightOverTheOldText) {
    struct Case {
        const char* from;
        const char* to;
        bool rich;
        // Number of visible characters revealed; with rich text on, tags are left out of it.
        int count;
        const char* shown;
    };
    // The old text shows from the position where the new one stops: "He" covers two characters of
    // "Old text" and leaves "d text". Rich text closes any tag still open at the cut, so the
    // markup is balanced at each moment.
    const Case cases[] = {
        {"", "Hello", false, 0, ""},
        {"", "Hello", false, 2, "He"},
        {"Old text", "Hello", false, 0, "Old text"},
        {"Old text", "Hello", false, 2, "Hed text"},
        {"Old text", "Hello", false, 4, "Helltext"},
        {"Hi", "Hello", false, 3, "Hel"},
        {"", "h\xC3\xA9llo", false, 2, "h\xC3\xA9"}, // a two-byte character is never split
        {"", "a<b>c", false, 2, "a<"},               // without rich text a tag is just characters
        {"", "<b>Bold</b> and <color=#ff0000>red</color>", true, 0, ""},
        {"", "<b>Bold</b> and <color=#ff0000>red</color>", true, 2, "<b>Bo</b>"},
        {"", "<b>Bold</b> and <color=#ff0000>red</color>", true, 4, "<b>Bold</b>"},
        {"", "<b>Bold</b> and <color=#ff0000>red</color>", true, 6, "<b>Bold</b> a"},
        {"", "<b>Bold</b> and <color=#ff0000>red</color>", true, 10,
         "<b>Bold</b> and <color=#ff0000>r</color>"},
        {"", "<b><i>Hey</i> you</b>", true, 2, "<b><i>He</i></b>"},
        {"", "<sprite=1>Go", true, 1, "<sprite=1>G"},
        {"Old", "<b>New</b>", true, 1, "<b>N</b>ld"},
    };
    for (const Case& c : cases) {
        const TypedText typed(c.from, c.to, {c.rich, ScrambleMode::None, {}});
        // length() counts visible characters, which is why the same count works for tagged and for
        // plain text.
        EXPECT_EQ(typed.at(revealing(c.count, static_cast<int>(typed.length()))), c.shown)
            << c.to << " @" << c.count;
        // Full progress must give exactly the new text, with no leftover even where the old one
        // was longer.
        EXPECT_EQ(typed.at(1.0f), c.to);
    }
}

TEST(TypedText, ScramblingKeepsTheRevealedPrefixAndTheNewLength) {
    struct Case {
        ScrambleMode mode;
        const char* custom;
        // Accepts a filler character when it returns anything but zero, as the ctype functions do.
        int (*fits)(int);
    };
    const Case cases[] = {
        {ScrambleMode::All, "", [](int ch) { return std::isalpha(ch); }},
        {ScrambleMode::Uppercase, "", [](int ch) { return std::isupper(ch); }},
        {ScrambleMode::Lowercase, "", [](int ch) { return std::islower(ch); }},
        {ScrambleMode::Numerals, "", [](int ch) { return std::isdigit(ch); }},
        {ScrambleMode::Custom, "#*", [](int ch) { return static_cast<int>(ch == '#' || ch == '*'); }},
    };
    // A fixed seed makes the filler the same on each run.
    engine::Random::global().seed(7);
    for (const Case& c : cases) {
        const TypedText typed("Old", "Hello World", {false, c.mode, c.custom});
        const std::string shown = typed.at(revealing(5, 11));
        // The length is checked first because the substr calls below need at least five
        // characters.
        ASSERT_EQ(shown.size(), 11u) << static_cast<int>(c.mode);
        EXPECT_EQ(shown.substr(0, 5), "Hello");
        for (char ch : shown.substr(5)) {
            // The ctype functions are undefined for negative values, and a plain char may be
            // negative, hence the cast.
            EXPECT_TRUE(c.fits(static_cast<unsigned char>(ch))) << static_cast<int>(c.mode) << ": " << shown;
        }
    }
}

TEST(TypedText, ScramblingRichTextCountsOnlyVisibleCharacters) {
    engine::Random::global().seed(3);
    // The custom set holds a single three-byte character, so the filler is known whatever the
    // random numbers are.
    const TypedText typed("", "<color=#ff0000>Red</color> car", {true, ScrambleMode::Custom, "\xE2\x98\x85"});
    const std::string shown = typed.at(revealing(2, 7));
    // Two of the seven visible characters are revealed and the other five, the space among them,
    // become filler. The tag is closed before the filler, which therefore stays uncoloured.
    EXPECT_EQ(shown, "<color=#ff0000>Re</color>\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85");
}

class TextTweensTest : public testing_support::TweenFixture {
protected:
    std::string label = "Ready";
    tweens::TextSetter set() {
        return [this](const std::string& s) { label = s; };
    }
};

TEST_F(TextTweensTest, TypesTheNewTextAtAnEvenPaceOverTheOldOne) {
    // Nine characters in 0.9 s: one every 0.1 s, the rest of "Ready" after them.
    tweens::text([this] { return label; }, set(), "Go go go!", 0.9f);
    // At 0.25 s two characters are out, followed by the old text from its third one.
    advance(0.25f);
    EXPECT_EQ(label, "Goady");
    // Now 0.45 s: four characters are out, and only the last letter of the old text is left.
    advance(0.2f);
    EXPECT_EQ(label, "Go gy");
    // At 0.85 s eight characters are out, and the old text is used up.
    advance(0.4f);
    EXPECT_EQ(label, "Go go go");
    advance(0.05f);
    EXPECT_EQ(label, "Go go go!");
}

TEST_F(TextTweensTest, NumberTextCountsThroughTheFormat) {
    // Linear easing is set explicitly so that the shown numbers follow directly from the time.
    tweens::numberText(set(), 0, 100, 1.0f).ease(engine::Ease::Linear);
    advance(0.25f);
    EXPECT_EQ(label, "25");
    advance(0.5f);
    EXPECT_EQ(label, "75");
    advance(0.25f);
    EXPECT_EQ(label, "100");

    std::string speed;
    tweens::numberText([&](const std::string& s) { speed = s; }, 0.0f, 1.5f, 1.0f,
                       [](float v) { return engine::fixedText(v, 1) + " km/h"; })
        .ease(engine::Ease::Linear);
    advance(0.5f);
    // Halfway to 1.5 is 0.75, which the format function rounds to one decimal.
    EXPECT_EQ(speed, "0.8 km/h");

    std::string rounded;
    // Without a format function, float ends are shown as whole numbers.
    tweens::numberText([&](const std::string& s) { rounded = s; }, 10.0f, 0.0f, 1.0f)
        .ease(engine::Ease::Linear);
    advance(0.25f);
    EXPECT_EQ(rounded, "8") << "7.5 rounds half to even";
    advance(0.75f);
    EXPECT_EQ(rounded, "0");
}

} // namespace
