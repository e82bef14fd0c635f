/*
 * Drives the shop through purchases, grants and currency updates, and checks the result in three
 * places: the stored preferences, the shop's own balance fields and the counter texts. The fixture
 * fills an economy with priced characters and vehicles, and shopWith stores the starting balances
 * before it builds a shop and lets its counters come to rest. Stored balances and fields are
 * compared right after a call, while counter texts need simulated time because they count up.
 * Tests that walk a table build one shop per row and destroy it before the next.
 */
#include "game/menu/M_ShopManager.h"

#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "support/DataFixture.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using game::M_ShopManager;
using game::M_StaticPrefStrings;

namespace {

class M_ShopManagerTest : public testing_support::DataFixture {
protected:
    // Holds the economy that SetUp fills. The tests reach the same data through
    // GameEconomy::shared(), so it has to stay in place for the whole test.
    testing_support::ScopedEconomy economy_;

    void SetUp() override {
        DataFixture::SetUp();
        game::GameEconomy& e = economy_.get();
        // Prices rise with the id: 500, 1000 and 1500 coins. The shop is called with a zero-based
        // index, so index 0 costs 500 and index 1 costs 1000.
        for (int i = 1; i <= 3; ++i) {
            game::Character& c = e.characters.emplace_back();
            c.id = i;
            c.Coins_To_Buy = 500 * i;
        }
        for (int i = 1; i <= 2; ++i) {
            game::Vehicles& v = e.vehicles.emplace_back();
            v.id = i;
            v.Coins_To_Buy = 300;
            v.Gems_To_Buy = 5;
        }
    }
    // A shop with two coin counters and one diamond counter, started on the given balances.
    M_ShopManager& shopWith(int coins, int diamonds) {
        // The balances are stored before the component exists, so the shop finds them when it
        // starts.
        prefs().setInt(M_StaticPrefStrings::No_of_Coins, coins);
        prefs().setInt(M_StaticPrefStrings::No_Of_Diamond, diamonds);
        engine::Entity& go = scene().createObject("Shop");
        shop_ = &go.addComponent<M_ShopManager>();
        // Table tests call this once per row; labels of the previous, destroyed shop must not stay
        // in the list.
        coinLabels_.clear();
        // Two coin labels let a test see that the whole list is written, not just its first entry.
        for (const char* name : {"Coins", "CoinsToo"}) {
            coinLabels_.push_back(&go.createChild(name).addComponent<engine::Text>());
            shop_->txt_CoinsNo.emplace_back(coinLabels_.back());
        }
        diamondLabel_ = &go.createChild("Diamonds").addComponent<engine::Text>();
        shop_->txt_DiamondsNo.emplace_back(diamondLabel_);
        // The labels are attached by now, so the first frame has somewhere to write. Settling
        // afterwards keeps a start-up count from mixing with the one a test triggers.
        step();
        settle();
        return *shop_;
    }

    // Past every count-up and counter tween.
    void settle() { simulate(1.5); }

    // Every distinct text a coin counter shows while `action` plays out.
    std::vector<std::string> coinTexts(const std::function<void()>& action) {
        std::vector<std::string> seen;
        auto note = [&] {
            const std::string& t = coinLabels_[0]->text();
            // Only a change from the last recorded text counts, so the many frames between two
            // ticks add nothing, while a text that came back later would be listed again.
            if (seen.empty() || seen.back() != t) {
                seen.push_back(t);
            }
        };
        action();
        // Looks once before any frame runs, to catch what the action itself wrote to the label.
        note();
        // The frames have to outlast the count-up, or the final balance would be missing from the
        // list.
        for (int frame = 0; frame < 90; ++frame) {
            step();
            note();
        }
        return seen;
    }

    // The fallback of -1 tells a balance that was never stored from one that is really 0.
    int storedCoins() { return prefs().getInt(M_StaticPrefStrings::No_of_Coins, -1); }
    int storedDiamonds() { return prefs().getInt(M_StaticPrefStrings::No_Of_Diamond, -1); }
    game::Character& character(int i) { return game::GameEconomy::shared().characters[i]; }

    M_ShopManager* shop_ = nullptr;
    std::vector<engine::Text*> coinLabels_;
    engine::Text* diamondLabel_ = nullptr;
};

TEST_F(M_ShopManagerTest, BuyingCountsUpTwentySingleStepsThenLandsOnTheBalance) {
    M_ShopManager& shop = shopWith(1200, 0);
    std::vector<std::string> expected;
    // The counter climbs even though coins are spent: from 1200 it shows 1,201 to 1,220, then
    // jumps to 1200 - 500 = 700. The list starts at 1,201, not 1,200, because the first step is
    // already on the label when the purchase returns.
    for (int v = 1201; v <= 1220; ++v) {
        expected.push_back(engine::groupedText(v));
    }
    expected.push_back("700");
    EXPECT_EQ(coinTexts([&] { shop.buyCharacterWithCoins(0); }), expected);
    EXPECT_EQ(coinLabels_[1]->text(), "700");
    EXPECT_EQ(storedCoins(), 700);
    EXPECT_EQ(shop._NoOfCoins, 700);
}

TEST_F(M_ShopManagerTest, CountUpTakesTwentyStepsOfRealTimeAlsoWhileTheWorldIsPaused) {
    M_ShopManager& shop = shopWith(100, 5);
    // With game time frozen, the count-up can only advance if it runs on real time.
    eng().time().setTimeScale(0.0f);
    shop.UpdateCurrency(5000, 3, 1.0f);
    simulate(0.5);
    // Half-way through its twenty 0.05-s steps the counter still ticks near the old balance.
    const std::string mid = coinLabels_[0]->text();
    EXPECT_NE(mid, "5,100");
    // The counter should be between 101 and 120 here. Such texts have no thousands comma, so
    // std::stoi reads them whole; on "5,100" it would stop at 5.
    EXPECT_GT(std::stoi(mid), 100);
    EXPECT_LE(std::stoi(mid), 120);
    settle();
    EXPECT_EQ(coinLabels_[0]->text(), "5,100");
    EXPECT_EQ(diamondLabel_->text(), "8");
}

TEST_F(M_ShopManagerTest, ASwitchedOffShopShowsTheNewBalanceAtOnceAndAgainWhenBack) {
    M_ShopManager& shop = shopWith(1000, 0);
    // A count-up can't play on an inactive object, so the update has to write 1000 + 2000 = 3,000
    // directly and not try to start a routine.
    shop.entity().setActive(false);
    shop.UpdateCurrency(2000, 0, 1.0f);
    EXPECT_EQ(coinLabels_[0]->text(), "3,000");
    EXPECT_FALSE(logContains("Routine not started"));

    // Another screen changed the store meanwhile.
    prefs().setInt(M_StaticPrefStrings::No_of_Coins, 4500);
    shop.entity().setActive(true);
    // No frame runs between switching on and this check, so the stored balance must be read again
    // during activation itself.
    EXPECT_EQ(coinLabels_[0]->text(), "4,500");
    EXPECT_EQ(shop._NoOfCoins, 4500);
}

TEST_F(M_ShopManagerTest, CountersShowTheBalanceGroupedByThousandsAndZeroAsEmpty) {
    // balance → coin counter text
    const struct {
        int coins;
        const char* text;
    } cases[] = {{1234, "1,234"}, {0, ""}, {999, "999"}, {1234567, "1,234,567"}};
    for (const auto& c : cases) {
        M_ShopManager& shop = shopWith(c.coins, 0);
        EXPECT_EQ(coinLabels_[0]->text(), c.text) << c.coins;
        EXPECT_EQ(diamondLabel_->text(), "0") << "diamonds keep the plain integer text";
        engine::destroy(&shop.entity());
        step();
    }
}

TEST_F(M_ShopManagerTest, AFreshInstallAddsToTheConfiguredDefault) {
    // Skips shopWith on purpose: no balance may be stored, so the defaults are the starting point,
    // giving 250 + 100 = 350 coins and 4 + 1 = 5 diamonds.
    engine::Entity& go = scene().createObject("Shop");
    auto& shop = go.addComponent<M_ShopManager>();
    shop.DefaultCoins = 250;
    shop.DefaultDiamonds = 4;
    shop.UpdateCurrency(100, 1, 1.0f);
    EXPECT_EQ(storedCoins(), 350);
    EXPECT_EQ(storedDiamonds(), 5);
}

TEST_F(M_ShopManagerTest, GrantsAddToTheStoredBalances) {
    // grant, then the balances it leaves from 700 coins and 9 diamonds
    const struct {
        const char* name;
        void (M_ShopManager::*grant)();
        int coins;
        int diamonds;
    } cases[] = {
        {"AllCoinsAndDiamonds2x", &M_ShopManager::AllCoinsAndDiamonds2x, 1400, 18},
        {"Free2DiamondssVideoSuccess", &M_ShopManager::Free2DiamondssVideoSuccess, 700, 11},
        {"AddCoinsBtn", &M_ShopManager::AddCoinsBtn, 1200, 9},
        {"AddDiamondsBtn", &M_ShopManager::AddDiamondsBtn, 700, 509},
    };
    for (const auto& c : cases) {
        M_ShopManager& shop = shopWith(700, 9);
        (shop.*c.grant)();
        // Store and fields are compared without settling, so a grant must update both before it
        // returns, whatever the counters still show.
        EXPECT_EQ(storedCoins(), c.coins) << c.name;
        EXPECT_EQ(storedDiamonds(), c.diamonds) << c.name;
        EXPECT_EQ(shop._NoOfCoins, c.coins) << c.name;
        EXPECT_EQ(shop._NoOfDiamond, c.diamonds) << c.name;
        engine::destroy(&shop.entity());
        step();
    }
}

TEST_F(M_ShopManagerTest, ThePriceExactlyBuysAndOneShortRefuses) {
    // what is bought, the balance it meets (price + offset), and the popup when refused
    const struct {
        const char* what;
        int offset;
    } cases[] = {{"character", 0}, {"character", -1}, {"coin pack", 0}, {"coin pack", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " with offset " + std::to_string(c.offset));
        engine::Log::startCapture();
        // The characters outlive each row's shop, so the one bought in the first row has to be
        // locked again for the second.
        character(1).unlocked = false;
        const bool enough = c.offset == 0;
        if (std::string(c.what) == "character") {
            M_ShopManager& shop = shopWith(1000 + c.offset, 0);
            shop.buyCharacterWithCoins(1);
            EXPECT_EQ(character(1).unlocked, enough);
            EXPECT_EQ(storedCoins(), enough ? 0 : 999);
            EXPECT_EQ(logContains("Not Enough Coins"), !enough);
        } else {
            // The pack costs 22 diamonds and gives 2500 coins: 40 becomes 2540 when 22 are there,
            // and with 21 both balances stay.
            M_ShopManager& shop = shopWith(40, 22 + c.offset);
            shop.BuyCoinsPacks(2500, 22);
            EXPECT_EQ(storedDiamonds(), enough ? 0 : 21);
            EXPECT_EQ(storedCoins(), enough ? 2540 : 40);
            EXPECT_EQ(logContains("Not Enough Diamonds"), !enough);
        }
        settle();
        // Holds after a refusal too: whichever way the row went, the counter must end on the
        // stored balance.
        EXPECT_EQ(coinLabels_[0]->text(), engine::groupedText(storedCoins()));
        engine::destroy(&shop_->entity());
        step();
    }
}

TEST_F(M_ShopManagerTest, AnUnknownCharacterIsRefusedWithoutSpending) {
    // Three characters exist, so 3 is the first index past the end and -1 lies before the start.
    // The large balance rules out price as the reason for refusing.
    M_ShopManager& shop = shopWith(100000, 0);
    shop.buyCharacterWithCoins(3);
    shop.buyCharacterWithCoins(-1);
    EXPECT_EQ(storedCoins(), 100000);
    EXPECT_TRUE(logContains("buyCharacterWithCoins: no character 3"));
}

TEST_F(M_ShopManagerTest, OnlyACoinPurchaseOfACarSwitchesTheMenuOff) {
    engine::Entity& menuGo = scene().createObject("Menu");
    auto& menu = menuGo.addComponent<game::M_MenuController>();
    auto& garage = scene().createObject("Garage").addComponent<game::M_CarEconomy>();
    garage.OnHoverCar = 1;
    M_ShopManager& shop = shopWith(1000, 10);
    shop._MenuController = &menu;
    shop._CarEconomy = &garage;

    shop.BuyCarWithDiamonds();
    EXPECT_TRUE(menuGo.activeSelf());
    EXPECT_EQ(storedDiamonds(), 10 - static_cast<int>(garage.DiamonToBuyCar(1)));

    // Puts the menu back on, so that the check below depends on the coin purchase alone.
    menuGo.setActive(true);
    shop.BuyCarWithCoins();
    EXPECT_FALSE(menuGo.activeSelf());
    // Counts from the full 1000, which also shows that the diamond purchase took no coins.
    EXPECT_EQ(storedCoins(), 1000 - static_cast<int>(garage.CoinsToBuyCar(1)));
}

} // namespace
