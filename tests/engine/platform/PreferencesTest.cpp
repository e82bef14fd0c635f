/*
 * Runs one set of tests against both the in-memory and the SQLite preferences, so that code using
 * the Preferences interface can swap them freely. The fixture creates a new store for each test
 * and the tests reach it through the base interface alone. They cover defaults, exact round trips,
 * type mismatches, awkward keys and adding at the limits of int.
 */
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/TempDir.h"
#include "engine/util/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

using namespace engine;

namespace {

// Behaviour every backend must share; each backend's own concerns live in its own test file.
template <typename Backend>
class PreferencesTest : public testing::Test {
protected:
    void SetUp() override {
        // The backends are created differently, SQLite through a factory that can return null, so
        // the choice is made at compile time and the result is asserted below.
        if constexpr (std::is_same_v<Backend, SqlitePreferences>) {
            prefs_ = SqlitePreferences::open(dir_.path() / "prefs.db");
        } else {
            prefs_ = std::make_unique<MemoryPreferences>();
        }
        ASSERT_NE(prefs_, nullptr);
    }

    // Declared before prefs_ so that it is destroyed after it: the database is closed while its
    // folder object still exists.
    TempDir dir_;
    std::unique_ptr<Preferences> prefs_;
};

using Backends = testing::Types<MemoryPreferences, SqlitePreferences>;
TYPED_TEST_SUITE(PreferencesTest, Backends);

} // namespace

TYPED_TEST(PreferencesTest, MissingKeysGiveTheDefaults) {
    // The fixture is a template, so its members are found only through this->.
    Preferences& prefs = *this->prefs_;
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_EQ(prefs.getInt("coins"), 0);
    EXPECT_EQ(prefs.getInt("coins", 25), 25);
    EXPECT_EQ(prefs.getFloat("volume"), 0.0f);
    EXPECT_EQ(prefs.getFloat("volume", 0.8f), 0.8f);
    EXPECT_EQ(prefs.getString("name"), "");
    EXPECT_EQ(prefs.getString("name", "Player"), "Player");
}

TYPED_TEST(PreferencesTest, StoresEachTypeExactly) {
    Preferences& prefs = *this->prefs_;
    prefs.setInt("max", INT_MAX);
    prefs.setInt("min", INT_MIN);
    prefs.setFloat("volume", 0.1f);
    // The smallest normal float, negated; a store that went through short decimal text would not
    // return it exactly.
    prefs.setFloat("tiny", -1.17549435e-38f);
    prefs.setString("name", "Zoë \"Turbo\"");

    EXPECT_EQ(prefs.getInt("max"), INT_MAX);
    EXPECT_EQ(prefs.getInt("min"), INT_MIN);
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.getFloat("tiny"), -1.17549435e-38f);
    EXPECT_EQ(prefs.getString("name"), "Zoë \"Turbo\"");
    EXPECT_TRUE(prefs.hasKey("name"));
}

TYPED_TEST(PreferencesTest, ReadingAnotherTypeGivesTheDefault) {
    Preferences& prefs = *this->prefs_;
    prefs.setInt("level", 3);
    EXPECT_EQ(prefs.getFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("level", "none"), "none");

    // A key holds one value of one type, so this replaces the int, and the text "3" is not
    // converted back to a number.
    prefs.setString("level", "3");
    EXPECT_EQ(prefs.getInt("level", -1), -1);
    EXPECT_EQ(prefs.getString("level"), "3");
    EXPECT_TRUE(prefs.hasKey("level"));
}

TYPED_TEST(PreferencesTest, EmptyKeysAndEmptyStringsAreRealValues) {
    Preferences& prefs = *this->prefs_;
    prefs.setString("", "empty key");
    prefs.setString("blank", "");

    EXPECT_TRUE(prefs.hasKey(""));
    EXPECT_EQ(prefs.getString(""), "empty key");
    EXPECT_TRUE(prefs.hasKey("blank"));
    // A stored empty string must win over the default, or a cleared value would look like a
    // missing one.
    EXPECT_EQ(prefs.getString("blank", "default"), "");
}

TYPED_TEST(PreferencesTest, KeysAndValuesWithQuotesAndSqlAreVerbatim) {
    Preferences& prefs = *this->prefs_;
    const std::string hostile = "x'); DROP TABLE prefs; --";
    prefs.setString(hostile, hostile);
    prefs.setInt("it's", 1);
    // This is how "it's" is written inside an SQL literal, so the two keys would collide if keys
    // were pasted into statements with such escaping undone.
    prefs.setInt("it''s", 2);
    prefs.setInt("?1", 3);

    EXPECT_EQ(prefs.getString(hostile), hostile);
    EXPECT_EQ(prefs.getInt("it's"), 1);
    EXPECT_EQ(prefs.getInt("it''s"), 2);
    EXPECT_EQ(prefs.getInt("?1"), 3);
    EXPECT_FALSE(prefs.hasKey("x"));
}

TYPED_TEST(PreferencesTest, AddsStopAtTheIntLimitsInsteadOfWrapping) {
    struct Case {
        std::optional<int> stored;
        int amount;
        int expected;
    };
    const Case kCases[] = {
        {std::nullopt, 25, 525},    // a missing balance starts from the default
        {INT_MAX - 5, 10, INT_MAX}, // coins at the limit stay there
        {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 5, -10, INT_MIN}, {INT_MAX, -1, INT_MAX - 1},
    };
    for (const Case& c : kCases) {
        if (c.stored) {
            this->prefs_->setInt("M_No_of_Coins", *c.stored);
        } else {
            // Stores a string where addInt expects an int, so the sum starts from the default: 500
            // + 25 = 525.
            this->prefs_->setString("M_No_of_Coins", "not a number");
        }
        // The returned value and the stored one must agree. For INT_MAX - 5 plus 10 both are
        // INT_MAX, where a plain int addition would overflow.
        EXPECT_EQ(this->prefs_->addInt("M_No_of_Coins", c.amount, 500), c.expected);
        EXPECT_EQ(this->prefs_->getInt("M_No_of_Coins"), c.expected);
    }
}
