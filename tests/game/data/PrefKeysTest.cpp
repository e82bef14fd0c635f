/*
 * Covers the values read from untouched preferences, the bonus level counter's correction on
 * reading, and an enemy name that its own first read stores. The tests count on starting with
 * nothing saved.
 */
#include "game/data/M_StaticPrefStrings.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

using game::M_StaticPrefStrings;

namespace {

class PrefKeysTest : public testing_support::DataFixture {};

TEST_F(PrefKeysTest, DefaultsOnAFreshInstall) {
    EXPECT_EQ(M_StaticPrefStrings::BonuseLevelNo(), 1);
    EXPECT_EQ(M_StaticPrefStrings::_deadCountInThisLevel(), 0);
    EXPECT_FLOAT_EQ(M_StaticPrefStrings::Get_SFX_Volume(), 1.0f);
    EXPECT_FLOAT_EQ(M_StaticPrefStrings::Get_Music_Volume(), 1.0f);
    EXPECT_EQ(M_StaticPrefStrings::Get_VibrationOnOff(), 1);
}

// Both 5 and 17 come back as 1, while 0 and -2 come back unchanged: the upper end is corrected,
// the lower is not.
TEST_F(PrefKeysTest, BonusLevelCounterWrapsAboveFour) {
    // stored | read back
    const std::pair<int, int> cases[] = {{3, 3}, {4, 4}, {5, 1}, {17, 1}, {0, 0}, {-2, -2}};
    for (auto [stored, expected] : cases) {
        M_StaticPrefStrings::BonuseLevelNo(stored);
        EXPECT_EQ(M_StaticPrefStrings::BonuseLevelNo(), expected) << stored;
    }
}

TEST_F(PrefKeysTest, EnemyNameIsCreatedOnFirstRead) {
    // This check has to precede the getter, whose first call creates the key.
    EXPECT_FALSE(prefs().hasKey("enemyTempraryName"));
    EXPECT_EQ(M_StaticPrefStrings::GetCurrentEnemyName(), "Alex");
    EXPECT_EQ(prefs().getString("enemyTempraryName"), "Alex");
    M_StaticPrefStrings::SetCurrentEnemyName("Rin");
    EXPECT_EQ(M_StaticPrefStrings::GetCurrentEnemyName(), "Rin");
}

} // namespace
