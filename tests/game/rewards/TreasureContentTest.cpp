/*
 * Parses the shipped chest file once as it stands and then in damaged copies. A damaged copy is
 * made by replacing one piece of the shipped text, so each fault stands alone in an otherwise good
 * file. The parser returns an error text on failure and nothing on success.
 */
#include "game/rewards/TreasureContent.h"
#include "game/data/EconomyContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty text; the failure then shows up in the parse or in
// replaced().
std::string authored() {
    std::ifstream in(game::defaultContentDir() + "/treasure.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is changed, which decides the chest a fault lands in. A piece that is
    // no longer in the file fails the test, since the unchanged text would test nothing.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(TreasureContent, TheAuthoredChestsOpenFromMinutesToHours) {
    game::TreasureContent c;
    ASSERT_FALSE(game::parseTreasureContent(authored(), "treasure.json", c));
    ASSERT_EQ(c.chests.size(), 3u);
    EXPECT_EQ(c.chest(1)->ChestType, game::TreasureChest::Chests::Common);
    // Five minutes are 300 s.
    EXPECT_NEAR(c.chest(1)->OpeningTime.totalSeconds(), 300.0, 1e-9);
    EXPECT_NEAR(c.chest(3)->OpeningTime.totalHours(), 8.0, 1e-9);
    // Chests are looked up by kind, 1 to 3, while the vector counts from 0; a kind outside that
    // range gives null.
    EXPECT_EQ(c.chest(0), nullptr);
    EXPECT_EQ(c.chest(4), nullptr);
    EXPECT_EQ(c.cards.CardsData.size(), 10u);
    EXPECT_EQ(c.cards.MinCoins, 250);
    EXPECT_EQ(c.cards.MaxCoins, 1000);
}

// Every fault is one line naming the file, the line and the field; nothing is taken from a bad file.
TEST(TreasureContent, AFaultIsNamedOnOneLineAndChangesNothing) {
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        const char* message;
    };
    const Case cases[] = {
        {"not JSON", "\"chests\"", "chests", "treasure.json:2: not valid JSON"},
        {"hours out of range", "\"hours\": 2,", "\"hours\": 25,", "chests[1].hours must be between 0 and 23"},
        {"wrong kind order", "\"ChestType\": \"Rare\"", "\"ChestType\": \"Epic\"",
         "chests[1].ChestType must be Rare"},
        {"no cards", "\"NoOfCards\": 3", "\"NoOfCards\": 0", "chests[0].NoOfCards must be between 1 and"},
        {"a bad colour", "\"#8A5A2BFF\"", "\"brown\"", "chests[0].body must be a colour #RRGGBBAA"},
        {"no time to open", "\"minutes\": 5,", "\"minutes\": 0,", "chests[0] must take some time to open"},
        {"coins range upside down", "\"MaxCoins\": 1000", "\"MaxCoins\": 100",
         "cards.MaxCoins must be between"},
        {"missing title", "\"Title\": \"Your chest is open!\",", "", "chests[0].Title is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::TreasureContent out;
        // One placeholder chest goes in. After a failed parse there must still be one: 0 would
        // mean the output was cleared, 3 that the bad file was taken.
        out.chests.resize(1);
        const auto error =
            game::parseTreasureContent(replaced(authored(), c.from, c.to), "treasure.json", out);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with the file name.
        EXPECT_EQ(error->rfind("treasure.json:", 0), 0u) << *error;
        EXPECT_EQ(out.chests.size(), 1u);
    }
}

} // namespace
