/*
 * Seeds card counts and upgrade levels in the preferences, opens the garage and taps one car after
 * another to check which plate shows and what its texts say. The fixture loads the authored
 * treasure file into the shared content for the test and puts the earlier content back afterwards.
 * All cases run on one open garage, so a case also sees the texts left by the case before it.
 */
#include "game/rewards/CardStats.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/EconomyContent.h"
#include "game/rewards/TreasureContent.h"
#include "game/scenes/menu/MenuRewardsBuilder.h"
#include "support/GarageFixture.h"

#include <gtest/gtest.h>

namespace {

class CardStatsTest : public testing_support::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The loader writes into the shared object itself, so the copy has to be taken first. A
        // true result from the load counts as a failure.
        saved_ = game::TreasureContent::shared();
        ASSERT_FALSE(game::loadTreasureContent(game::defaultContentDir() + "/treasure.json",
                                               game::TreasureContent::shared()));
        eng().addModule<engine::Input>();
    }
    void TearDown() override {
        game::TreasureContent::shared() = saved_;
        GarageFixture::TearDown();
    }
    void tapCar(int i) {
        ASSERT_TRUE(
            game::ScreenTouch::tap(game::ScreenTouch::buttonNamed(panel, "Car" + std::to_string(i)), 5));
        step(4);
    }
    game::TreasureContent saved_;
};

// Vehicles 0 and 1 are owned; 2 and 3 are locked. Authored: vehicle 2 needs 6 cards, vehicle 3 7, and
// vehicle 0's upgrade levels 2, 4 and 6 cards.
TEST_F(CardStatsTest, TheGarageShowsTheCardsOfTheCarTapped) {
    struct Case {
        const char* name;
        int car;
        bool cardPlate;
        const char* cards;
        const char* level;
        const char* upgrade;
    };
    // These are stored before the garage opens. Car 0 holds 3 cards at level 2, whose need is the
    // second authored number, which gives "3 / 4".
    prefs().setInt("Car2Cards", 4);
    prefs().setInt("Car3Cards", 7);
    prefs().setInt("Car0UpgradeLevel", 2);
    prefs().setInt("Car0Level2Cards", 3);
    // The order matters: the owned cars expect "7 / 7" because car 3 was tapped before them, and
    // car 1 expects car 0's level and upgrade texts.
    const Case cases[] = {
        {"a locked car's cards", 2, true, "4 / 6", "", ""},
        {"enough cards for a locked car", 3, true, "7 / 7", "", ""},
        {"an owned car at level 2", 0, false, "7 / 7", "Level 2", "3 / 4"},
        {"an owned car at level 0 keeps the texts", 1, false, "7 / 7", "Level 2", "3 / 4"},
    };
    open();
    game::MenuRewardsBuilder::garageCards(*garage, *panel);
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapCar(c.car);
        EXPECT_EQ(garage->CardPanel->activeSelf(), c.cardPlate);
        EXPECT_EQ(garage->UpgradePanel->activeSelf(), !c.cardPlate);
        EXPECT_EQ(garage->CardTxt->text(), c.cards);
        EXPECT_EQ(garage->LevelTxt->text(), c.level);
        EXPECT_EQ(garage->UpgradeTxt->text(), c.upgrade);
    }
    auto* stats = garage->ProgressPanel->getComponent<game::CardStats>();
    ASSERT_TRUE(stats);
    // Car 2 has 4 of 6 cards and falls short; car 3 has exactly 7 of 7, and meeting the number is
    // enough.
    EXPECT_FALSE(stats->CheckCards(2));
    EXPECT_TRUE(stats->CheckCards(3));
}

} // namespace
