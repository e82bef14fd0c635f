/*
 * Builds the shop and the character screen around one M_ShopManager, then presses their buttons
 * and reads the balances, labels and flags that change. SetUp fixes the starting point: 3000
 * coins, 25 diamonds, and driver 0 unlocked and equipped. The economy and the balances must be in
 * place before the manager and the screens are made. The character panel begins hidden, so its
 * test activates it first.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/EconomyContent.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/CharacterSelectionScreen.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/menu/CharacterScreenBuilder.h"
#include "game/scenes/menu/ShopScreenBuilder.h"
#include "support/DataFixture.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

#include <string>

using game::CharacterSelectionScreen;
using game::M_ShopManager;

namespace {

// Both screens built from the authored economy on one canvas, the way the menu scene calls them.
class ShopScreensBuilderTest : public testing_support::DataFixture {
protected:
    testing_support::ScopedEconomy economy_;

    void SetUp() override {
        DataFixture::SetUp();
        game::GameEconomy& e = economy_.get();
        // The loader returns a value only when something went wrong, so an empty result is
        // success.
        ASSERT_FALSE(game::loadEconomyContent(game::defaultContentDir() + "/economy.json", e).has_value());
        e.characters[0].unlocked = true;
        e.characters[0].equipped = true;
        prefs().setInt(game::M_StaticPrefStrings::No_of_Coins, 3000);
        prefs().setInt(game::M_StaticPrefStrings::No_Of_Diamond, 25);
        canvas_ = &engine::UiBuilder::canvas(scene(), "Canvas").go();
        shop_ = &scene().createObject("ShopManager").addComponent<M_ShopManager>();
        shopPanel_ = &canvas_->createChild("ShopPanel");
        characterPanel_ = &canvas_->createChild("CharacterPanel");
        // Hidden before its screen is built, so the stage must also start out hidden.
        characterPanel_->setActive(false);
        game::ShopScreenBuilder::build(scene(), *shopPanel_, *shop_);
        game::CharacterScreenBuilder::build(scene(), *characterPanel_, *shop_);
        step();
    }

    // Walks the scene's roots instead of searching by name, so it also finds a root that is
    // inactive, as the character stage is at first.
    engine::Entity* root(const std::string& name) {
        for (const auto& r : scene().roots()) {
            if (r->name() == name) {
                return r.get();
            }
        }
        return nullptr;
    }

    engine::Button& button(engine::Entity& root, const char* path) {
        engine::Entity* go = root.findChild(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->getComponent<engine::Button>();
    }

    engine::Entity* canvas_ = nullptr;
    M_ShopManager* shop_ = nullptr;
    engine::Entity* shopPanel_ = nullptr;
    engine::Entity* characterPanel_ = nullptr;
};

TEST_F(ShopScreensBuilderTest, EveryBalanceBarIsACounterOfTheShop) {
    // Both builders were given the same shop, so it ends up with two counters for coins and two
    // for diamonds.
    ASSERT_EQ(shop_->txt_CoinsNo.size(), 2u);
    ASSERT_EQ(shop_->txt_DiamondsNo.size(), 2u);
    // The counters get a moment to reach the stored balance before their text is read.
    simulate(1.5);
    EXPECT_EQ(shop_->txt_CoinsNo[0]->text(), "3,000");
    EXPECT_EQ(shop_->txt_DiamondsNo[0]->text(), "25");
}

TEST_F(ShopScreensBuilderTest, CoinPackButtonsBuyTheirStoreItemForDiamonds) {
    const auto& items = game::GameEconomy::shared().storeItems;
    for (int id = 6; id <= 11; ++id) {
        EXPECT_NE(shopPanel_->findChild("Content/CoinPacks/CoinPack" + std::to_string(id)), nullptr) << id;
    }
    button(*shopPanel_, "Content/CoinPacks/CoinPack6/BuyBtn").onClick.invoke();
    // Packs are numbered from 1 and store items from 0, so CoinPack6 sells items[5]: its coins are
    // added to 3000 and its diamond price comes off 25.
    EXPECT_EQ(shop_->_NoOfCoins, 3000 + items[5].Coins);
    EXPECT_EQ(shop_->_NoOfDiamond, 25 - items[5].Price_Diamonds);
}

TEST_F(ShopScreensBuilderTest, TheCharacterScreenShowsTenDriversOnItsOwnStage) {
    engine::Entity* stage = root("CharacterStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->activeSelf()) << "the stage waits for its screen";

    characterPanel_->setActive(true);
    // The stage is a root of its own, not a child of the panel, so it doesn't follow the panel by
    // itself; the screen has to switch it.
    step();
    EXPECT_TRUE(stage->activeSelf());
    auto* screen = characterPanel_->getComponent<CharacterSelectionScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->_characters.size(), 10u);
    EXPECT_EQ(screen->anims[0]->currentStateName(), "anim1");
    EXPECT_EQ(screen->_txt_character_name->text(), game::GameEconomy::shared().characters[0].Character_Name);

    button(*characterPanel_, "RightBtn").onClick.invoke();
    // One step right goes from driver 0 to driver 1, which SetUp did not unlock, so its price and
    // the buy button must show.
    EXPECT_EQ(screen->index, 1);
    EXPECT_EQ(screen->_txt_character_charges->text(),
              std::to_string(game::GameEconomy::shared().characters[1].Coins_To_Buy));
    EXPECT_TRUE(screen->buybtn->activeSelf());

    auto* drag = characterPanel_->findChild("DragArea")->getComponent<engine::EventTrigger>();
    // An empty event will do, since only the dragging flag is checked and not any movement.
    drag->pointerDown.invoke(engine::PointerEvent{});
    EXPECT_TRUE(screen->_IsDraging);
    drag->pointerUp.invoke(engine::PointerEvent{});
    EXPECT_FALSE(screen->_IsDraging);

    characterPanel_->setActive(false);
    // No frame runs in between: the stage must go off at the moment the panel is hidden.
    EXPECT_FALSE(stage->activeSelf());
}

} // namespace
