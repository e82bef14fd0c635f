/*
 * Shows and hides a name tag forty times and checks that a showing draws a name from the fixed
 * pool, writes it to the label and stores it in the preferences. A second case leaves the label
 * unset and expects the default name to stay.
 */
#include "game/rewards/RandomEnemyName.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/TextMesh.h"
#include "game/data/M_StaticPrefStrings.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using game::RandomEnemyName;

class RandomEnemyNameTest : public testing_support::DataFixture {};

TEST_F(RandomEnemyNameTest, EachShowingDrawsAStoredNameFromThePool) {
    engine::Entity& tag = scene().createObject("EnemyName");
    // The tag sleeps while it is wired up, so the first draw happens inside the first
    // setActive(true), when tmpEnemyName is already set.
    tag.setActive(false);
    auto& text = tag.addComponent<engine::TextMesh>();
    tag.addComponent<RandomEnemyName>().tmpEnemyName = &text;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        tag.setActive(true);
        const std::string stored = prefs().getString("enemyTempraryName", "");
        EXPECT_EQ(text.text, stored);
        EXPECT_NE(std::find(RandomEnemyName::kNames.begin(), RandomEnemyName::kNames.end(), stored),
                  RandomEnemyName::kNames.end())
            << stored;
        seen.insert(stored);
        tag.setActive(false);
    }
    // The draw is random, so no exact name can be expected; more than 10 different names in 40
    // showings rules out a fixed name or a short cycle.
    EXPECT_GT(seen.size(), 10u);
    EXPECT_EQ(RandomEnemyName::kNames.front(), "Sophia");
    EXPECT_EQ(RandomEnemyName::kNames.back(), "Grayson");
}

TEST_F(RandomEnemyNameTest, WithoutItsTextTheDefaultNameStays) {
    scene().createObject("EnemyName").addComponent<RandomEnemyName>();
    step();
    EXPECT_EQ(game::M_StaticPrefStrings::GetCurrentEnemyName(), "Alex");
}

} // namespace
