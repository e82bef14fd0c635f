/*
 * Loads the shipped economy file and checks its record counts and price balance, then feeds the
 * parser small broken texts and checks the message that comes back. Both loading functions return
 * an optional error, so an empty result means success.
 */
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EconomyContent, ShippedContentLoadsAndMakesEconomicSense) {
    game::GameEconomy e;
    const auto error = game::loadEconomyContent(game::defaultContentDir() + "/economy.json", e);
    ASSERT_FALSE(error) << *error;
    ASSERT_EQ(e.vehicles.size(), 10u);
    EXPECT_EQ(e.characters.size(), 10u);
    EXPECT_EQ(e.daily_Rewards.size(), 7u);
    ASSERT_GE(e.storeItems.size(), 11u);
    EXPECT_EQ(e.level_details.size(), 30u);
    EXPECT_EQ(e.level_details_For_Racing.size(), 30u);
    EXPECT_EQ(e.level_details_For_Challenge.size(), 30u);
    // Prices must rise strictly from car to car, while two neighbours may share the same fuel
    // time.
    for (std::size_t i = 1; i < e.vehicles.size(); ++i) {
        EXPECT_GT(e.vehicles[i].Coins_To_Buy, e.vehicles[i - 1].Coins_To_Buy);
        EXPECT_GE(e.vehicles[i].fuelTime, e.vehicles[i - 1].fuelTime);
    }
    EXPECT_GE(e.vehicles[0].fuelTime, 60.0f);
    // A level completion credits at least 1025 coins: the second car must take only a few levels.
    EXPECT_LE(e.vehicles[1].Coins_To_Buy, 6 * 1025);
    // Store ids count from 1, so ids 6 to 11 are indices 5 to 10; the check for at least 11 items
    // above keeps this in range.
    for (int id = 6; id <= 11; ++id) {
        EXPECT_GT(e.storeItems[id - 1].Coins, 0);
        EXPECT_GT(e.storeItems[id - 1].Price_Diamonds, 0);
    }
}

TEST(EconomyContent, FaultsNameTheFileLineAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const char* head = R"({"vehicles": [
  {"id": 1, "attributes": [{"name": "Speed", "value": 0.5}, {"name": "A", "value": 0.5},
                           {"name": "H", "value": 0.5}, {"name": "N", "value": 0.5}],
   "Coins_To_Buy": 0, "Gems_To_Buy": 0, "fuelTime": )";
    const std::string tail = R"(}],
 "characters": [{"id": 1, "Character_Name": "Max", "Coins_To_Buy": 0, "Gems_To_Buy": 0}],
 "daily_Rewards": [], "storeItems": [], "level_details": [{"id": 2}],
 "level_details_For_Racing": [], "level_details_For_Challenge": []})";
    // fuelTime text | expected message part
    const Case cases[] = {
        {"\"sixty\"", "test.json:4: vehicles[0].fuelTime must be a number"},
        {"0", "test.json:4: vehicles[0].fuelTime is out of range"},
        {"60", "test.json:6: level_details[0].id must be 1 (its position)"},
        {"60,", "test.json:4: not valid JSON"},
    };
    for (const Case& c : cases) {
        game::GameEconomy e;
        // One record is there beforehand: clearing the list on a failed parse would leave 0, and
        // appending to it would leave 2.
        e.vehicles.emplace_back();
        const auto error = game::parseEconomyContent(std::string(head) + c.text + tail, "test.json", e);
        ASSERT_TRUE(error) << c.text;
        EXPECT_NE(error->find(c.expected), std::string::npos) << *error;
        EXPECT_EQ(e.vehicles.size(), 1u) << "nothing half-read reaches the economy";
    }
    game::GameEconomy e;
    EXPECT_NE(game::loadEconomyContent("/nonexistent/economy.json", e)->find("cannot be read"),
              std::string::npos);
}

} // namespace
