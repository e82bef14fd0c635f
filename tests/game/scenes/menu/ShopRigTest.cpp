/*
 * Loads the economy, builds the shop rig and lets one slot of time pass, after which the shop
 * panel must have given way to the drivers and their stage.
 */
#include "game/scenes/menu/ShopRig.h"

#include "engine/core/Entity.h"
#include "game/data/EconomyContent.h"
#include "support/DataFixture.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

namespace {

class ShopRigTest : public testing_support::DataFixture {
protected:
    testing_support::ScopedEconomy economy_;
};

TEST_F(ShopRigTest, TheShopAndTheDriversTakeTurns) {
    ASSERT_FALSE(
        game::loadEconomyContent(game::defaultContentDir() + "/economy.json", economy_.get()).has_value());
    game::ShopRig::build(scene());
    step();
    engine::Entity* shop = engine::Entity::find("ShopPanel");
    ASSERT_NE(shop, nullptr);
    // Hidden entities aren't found by name, so the shop's pointer is kept from while it was
    // showing.
    EXPECT_EQ(engine::Entity::find("CharacterPanel"), nullptr) << "hidden at first";

    simulate(game::ShopRig::kSlotSeconds);
    EXPECT_FALSE(shop->activeSelf());
    engine::Entity* drivers = engine::Entity::find("CharacterPanel");
    ASSERT_NE(drivers, nullptr);
    EXPECT_NE(engine::Entity::find("CharacterStage"), nullptr);
}

} // namespace
