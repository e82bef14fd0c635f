/*
 * Checks the conversions between numbers and text: shortest float text, fixed decimals, padding,
 * thousands groups and strict parsing. Most tests walk a table of inputs and exact strings. One
 * sends random floats through floatText and parseFloat and back, which ties the two together. The
 * last two repeat a few checks under a locale with a decimal comma, because the text must not
 * depend on global settings; they restore the settings afterwards.
 */
#include "engine/util/NumberText.h"
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>

using namespace engine;

TEST(NumberText, FloatTextIsShortestAndPlainInTheMiddleRange) {
    // Plain notation runs from 0.00001 up to below 1e15; the rows on both sides of each limit pin
    // the switch to an exponent, which has a sign and at least two digits.
    const std::pair<float, const char*> cases[] = {
        {1.5f, "1.5"},
        {8.5f, "8.5"},
        {0.0f, "0"},
        {-0.25f, "-0.25"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216"},
        {1e-5f, "0.00001"},
        {1e14f, "100000000000000"},
        {9.9999e-6f, "9.9999E-06"},
        {-1e-6f, "-1E-06"},
        {1e15f, "1E+15"},
        {1e16f, "1E+16"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(floatText(value), text) << "for " << value;
    }
}

TEST(NumberText, FloatTextReadsBackToTheSameBits) {
    // A fixed seed repeats the same values on every run, so a failure can be reproduced.
    Random random(2024);
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values reach all magnitudes, including very small and
        // very large ones.
        const float value = std::bit_cast<float>(random.nextUint());
        // NaN and the infinities have text forms that parseFloat refuses, so they cannot make the
        // round trip.
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = floatText(value);
        const std::optional<float> back = parseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Bits are compared because == takes 0 and -0 as equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(NumberText, FixedTextRoundsTheExactValueHalvesAwayFromZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3.14"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.5, 0, "1"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {1.005, 2, "1.00"}, // 1.005 is stored just below
        {99.5, 0, "100"},
        {-9.96, 1, "-10.0"},
        {0.0, 3, "0.000"},
        {-0.001, 2, "0.00"},
        {123.456, 0, "123"},
        {1.5, 4, "1.5000"},
        {1e20, 1, "100000000000000000000.0"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fixedText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(NumberText, PaddedFillsDigitsAfterTheSign) {
    EXPECT_EQ(padded(5, 2), "05");
    // The width counts digits only, so the sign comes on top of it.
    EXPECT_EQ(padded(-5, 2), "-05");
    EXPECT_EQ(padded(123, 2), "123");
    EXPECT_EQ(padded(0, 3), "000");
    EXPECT_EQ(padded(7, 0), "7");
    // INT_MIN has no positive counterpart in int, so its digits cannot be had by simply negating
    // it.
    EXPECT_EQ(padded(INT_MIN, 2), "-2147483648");
}

TEST(NumberText, GroupedTextSeparatesThousandsAndLeavesZeroEmpty) {
    // -999 guards against a comma right after the sign, and LLONG_MIN against overflow when the
    // sign is removed.
    const std::pair<long long, const char*> cases[] = {
        {0, ""},         {1, "1"},          {999, "999"},
        {1000, "1,000"}, {1234, "1,234"},   {1234567, "1,234,567"},
        {-999, "-999"},  {-1234, "-1,234"}, {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(groupedText(value), text) << "for " << value;
    }
}

TEST(NumberText, GroupedNumberReadsZeroAsZero) {
    // Zero is where this differs from groupedText; the other values are grouped the same way.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {3004, "3,004"}, {-1234, "-1,234"}, {7, "7"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(groupedNumber(value), text) << "for " << value;
    }
}

TEST(NumberText, BoolTextIsCapitalised) {
    EXPECT_EQ(boolText(true), "True");
    EXPECT_EQ(boolText(false), "False");
}

TEST(NumberText, ParseIntTakesSignDigitsAndSurroundingSpaceOnly) {
    // Leading zeros do not mean octal, and INT_MIN must pass although its digits alone exceed
    // INT_MAX.
    const std::pair<const char*, int> accepted[] = {
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"  12  ", 12},
        {"\t3\n", 3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(parseInt(text), value) << "'" << text << "'";
    }
    // The whole text must be one number: a rest such as the a in "12a" rejects it, and a value out
    // of range is refused rather than clamped.
    for (const char* text : {"", "  ", "+", "-", "1.5", "12a", "a12", "1 2", "+-1", "--1", "- 1",
                             "2147483648", "-2147483649", "0x10", "1e3"}) {
        EXPECT_EQ(parseInt(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(NumberText, ParseFloatTakesPointDecimalsAndExponents) {
    const std::pair<const char*, float> accepted[] = {
        {"1.5", 1.5f},     {"-2", -2.0f}, {"3e2", 300.0f}, {"1E3", 1000.0f},
        {" 0.25 ", 0.25f}, {"+4", 4.0f},  {".5", 0.5f},
    };
    for (const auto& [text, value] : accepted) {
        EXPECT_EQ(parseFloat(text), value) << "'" << text << "'";
    }
    // strtof would accept "inf", "nan" and the hexadecimal form, and would read "1.5f" up to the
    // f; here all are refused, and so is "1e999" instead of becoming infinity.
    for (const char* text :
         {"1,5", "", " ", "abc", "1.5f", "1.5.2", "1e", "+-1", "inf", "-Infinity", "nan", "1e999", "0x1p3"}) {
        EXPECT_EQ(parseFloat(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(NumberText, VectorTextHasOneDecimalPerComponent) {
    EXPECT_EQ(vectorText(1, 2, 3), "(1.0, 2.0, 3.0)");
    // -0.25 is an exact tie and rounds away from zero to -0.3, as in fixedText.
    EXPECT_EQ(vectorText(-0.25f, 10.06f, 0), "(-0.3, 10.1, 0.0)");
}

namespace {

// Names of locales whose decimal point is a comma; the first one installed is used.
const char* findCommaLocale() {
    // Each name is tried by switching to it, since setlocale returns null for a locale that is not
    // installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            // Compared before the locale is set back, because a later setlocale call may overwrite
            // what localeconv points to.
            const bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
            std::setlocale(LC_NUMERIC, "C");
            if (comma) {
                return name;
            }
        }
    }
    // Null tells the caller to skip its test.
    return nullptr;
}

void expectTextIgnoresLocale() {
    EXPECT_EQ(floatText(1.5f), "1.5");
    EXPECT_EQ(floatText(1e16f), "1E+16");
    EXPECT_EQ(fixedText(3.14159, 2), "3.14");
    EXPECT_EQ(groupedText(1234567), "1,234,567");
    EXPECT_EQ(vectorText(1, 2, 3), "(1.0, 2.0, 3.0)");
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat("1,5"), std::nullopt);
}

} // namespace

TEST(NumberText, IgnoresTheGlobalCppLocale) {
    const char* name = findCommaLocale();
    if (name == nullptr) {
        GTEST_SKIP() << "no locale with a comma decimal point is installed";
    }
    // Installing a named locale globally also changes the C locale, which is why both are put back
    // below. The checks in between do not stop the test on failure, so the restoring lines still
    // run.
    const std::locale previous = std::locale::global(std::locale(name));
    expectTextIgnoresLocale();
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, IgnoresTheCNumericLocale) {
    const char* name = findCommaLocale();
    if (name == nullptr) {
        GTEST_SKIP() << "no locale with a comma decimal point is installed";
    }
    // Changes only the C library's number format and leaves the C++ global locale alone, so this
    // covers functions such as snprintf and strtof by themselves.
    std::setlocale(LC_NUMERIC, name);
    expectTextIgnoresLocale();
    std::setlocale(LC_NUMERIC, "C");
}
