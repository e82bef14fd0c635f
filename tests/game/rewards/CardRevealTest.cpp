/*
 * Plays treasure chests from slot to last card and checks that each card is credited exactly once,
 * whether it is revealed slowly, quickly or by leaving the app. Payouts are verified by comparing
 * two records: the stored preferences and the tally that CardLog reads from the captured log. The
 * fixture's openFirstChest brings a chest to the stage and tapOut empties it. Two further tests
 * set up single cards directly, for the coin amounts and for the store keys.
 */
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "game/rewards/CameraRaycast.h"
#include "game/rewards/Card.h"
#include "game/rewards/CardsConfig.h"
#include "game/rewards/DailyRewardCoins.h"
#include "game/rewards/TreasureReveal.h"
#include "support/CardLog.h"
#include "support/TreasureFixture.h"

#include <gtest/gtest.h>

namespace {

using game::TreasureManager;

class CardRevealTest : public testing_support::TreasureFixture {
protected:
    // Level 1's Common chest, opened from the first slot and ready on the stage.
    void openFirstChest() {
        // Each step relies on the one before: the chest must be assigned before the panel shows
        // it, and the slot tapped, with time to play out, before the reveal button can be used.
        launch();
        manager().assignTreasure();
        manager().showTreasurePanel();
        step();
        ASSERT_TRUE(tap("TreasurePanel", "Slot0"));
        simulate(4.5);
        ASSERT_TRUE(tap("TreasurePanel", "RevealButton"));
        ASSERT_TRUE(reveal().revealing());
        simulate(1.0);
    }
    // Taps the chest whenever it asks for one, until the chest is empty; returns the taps.
    int tapOut(double tapEvery) {
        int taps = 0;
        // The limit of 120 simulated seconds ends the loop if a reveal never finishes; the
        // caller's check of revealing() then fails instead of the test hanging.
        for (double t = 0; t < 120.0 && reveal().revealing(); t += tapEvery) {
            // The tap prompt stands for the normal reveal. The quick reveal is tapped on without
            // waiting for the prompt.
            if (shown("TAPTxt") || reveal().ShowingCardsDirect()) {
                tapChest();
                ++taps;
            }
            simulate(tapEvery);
        }
        simulate(2.0);
        return taps;
    }
};

TEST_F(CardRevealTest, ThreeCardsRevealedNormallyTakeThreeChestTapsAndPayOnceEach) {
    openFirstChest();
    // Read before the first tap, while the chest still holds its full draw, for comparison with
    // the payout afterwards.
    const std::vector<int> drawn = reveal().cardsArray();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(tapOut(0.5), 3);
    EXPECT_FALSE(reveal().revealing());
    EXPECT_EQ(game::TreasureReveal::cardsRevealed, 3);
    const auto log = testing_support::CardLog::read();
    EXPECT_EQ(pref("GetCoins"), log.coins);
    int cardKeys = 0;
    for (const auto& [key, n] : log.keys) {
        EXPECT_EQ(pref(key), n) << key;
        cardKeys += n;
    }
    // Each drawn value other than 3 must have added one card to a key. The 3s are left out, and
    // coins are compared separately through GetCoins.
    EXPECT_EQ(cardKeys,
              static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [](int k) { return k != 3; })));
    // The chest is gone: the main slot is empty and the panel is back.
    EXPECT_EQ(pref("MainSlot"), 0);
    EXPECT_EQ(pref("Opening"), 0);
    EXPECT_TRUE(shown("TreasurePanel"));
    EXPECT_FALSE(TreasureManager::click);
    // The panel's chest coins count up to what the coin cards gave.
    simulate(4.0);
    EXPECT_EQ(manager().coinsWon->coins(), pref("GetCoins"));
}

TEST_F(CardRevealTest, FastTapsAfterAnEarlierRevealShowEveryCardOnceInTheQuickReveal) {
    openFirstChest();
    tapOut(0.5);
    // The count is kept across chests, so the second one starts at 3 and must end at 3 + 3 = 6.
    ASSERT_EQ(game::TreasureReveal::cardsRevealed, 3);
    // A second chest, opened in the same run.
    game::GameManagerScript::_currLevelSelected = 3;
    manager().assignTreasure(1);
    manager().moveToMainSlot(0);
    simulate(4.0);
    live(5.0 * 60.0);
    manager().OnApplicationPause(false);
    step();
    ASSERT_TRUE(tap("TreasurePanel", "RevealButton"));
    simulate(1.0);
    // No time is simulated between these taps, which is what turns the reveal into the quick one.
    for (int i = 0; i < 3; ++i) {
        tapChest();
    }
    EXPECT_TRUE(reveal().ShowingCardsDirect());
    tapOut(2.5);
    EXPECT_FALSE(reveal().revealing());
    EXPECT_EQ(game::TreasureReveal::cardsRevealed, 6);
    EXPECT_EQ(pref("GetCoins"), testing_support::CardLog::read().coins);
}

// The chest has left its slot once opened: leaving the app in the middle of its reveal credits the
// cards not shown yet, each once.
TEST_F(CardRevealTest, LeavingTheAppDuringARevealCreditsTheCardsLeft) {
    struct Case {
        const char* name;
        bool quit; // else it goes to the background
    };
    for (const Case& c : {Case{"quit", true}, Case{"background", false}}) {
        SCOPED_TRACE(c.name);
        // Log, count and preferences start afresh together: the checks below compare them, so
        // leftovers from the first row in just one would break the match.
        engine::Log::startCapture();
        game::TreasureReveal::cardsRevealed = 0;
        prefs_ = engine::MemoryPreferences();
        game::GameManagerScript::_currLevelSelected = 1;
        openFirstChest();
        tapChest();
        simulate(6.0); // the first card is shown and credited
        ASSERT_EQ(game::TreasureReveal::cardsRevealed, 1);
        if (c.quit) {
            eng().applicationQuit();
        } else {
            eng().applicationPause(true);
        }
        // One card was credited before leaving, so the two left are credited inside the quit or
        // pause call, with no frame in between.
        EXPECT_EQ(game::TreasureReveal::cardsRevealed, 3);
        eng().applicationPause(false);
        // Returning and asking for all cards again is the chance for a second credit; the count
        // must stay at 3.
        reveal().ShowAllCards();
        simulate(3.0);
        EXPECT_EQ(game::TreasureReveal::cardsRevealed, 3) << "nothing is credited twice";
        const auto log = testing_support::CardLog::read();
        EXPECT_EQ(pref("GetCoins"), log.coins);
        for (const auto& [key, n] : log.keys) {
            EXPECT_EQ(pref(key), n) << key;
        }
        engine::destroy(&manager().entity());
        step();
        // Class-wide state survives the destroyed manager, so it is reset before the next row
        // launches again.
        TreasureManager::resetClassState();
    }
}

TEST_F(CardRevealTest, CoinCardsPayWholeHundredsOfTheirRange) {
    game::Card card;
    card.CardType = game::Card::Cards::Coin;
    card.MinCoins = 250;
    card.MaxCoins = 1000;
    card.CarNames = {"A", "B"};
    // The fixed seed makes the 200 draws the same on every run.
    engine::Random random(3);
    for (int i = 0; i < 200; ++i) {
        card.setUp(random);
        EXPECT_EQ(card.index % 100, 0);
        // Amounts are whole hundreds, so a minimum of 250 may give 200, while the maximum of 1000
        // is itself not reached and 900 is the highest.
        EXPECT_GE(card.index, 200);
        EXPECT_LE(card.index, 900);
    }
}

TEST_F(CardRevealTest, CardsAreCreditedToTheirStoreKeys) {
    struct Case {
        const char* name;
        game::Card::Cards type;
        int index;
        int level;
        std::string key;
        int amount;
    };
    const Case cases[] = {
        {"car card", game::Card::Cards::Car, 3, 1, "Car3Cards", 1},
        {"vehicle 8 goes to vehicle 9", game::Card::Cards::Car, 8, 1, "Car9Cards", 1},
        {"upgrade card", game::Card::Cards::Upgrade, 0, 2, "Car0Level2Cards", 1},
        {"coin card", game::Card::Cards::Coin, 400, 1, "GetCoins", 400},
    };
    // Needed first, because each card below is tied to the reveal that the launch provides.
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Entity& go = scene().createObject("Card");
        auto& card = go.addComponent<game::Card>();
        card.CardType = c.type;
        card.index = c.index;
        card.upgradeLevel = static_cast<game::Card::Upgrades>(c.level);
        card.reveal = &reveal();
        card.UpdateData();
        // The second call must change nothing: the coin card leaves 400 in the store, not 800.
        // Each row has its own key, so rows can't add to one another.
        card.UpdateData();
        EXPECT_EQ(pref(c.key), c.amount);
    }
}

} // namespace
