/*
 * Spawns pickup models onto or near a standing car, runs a few physics steps and checks what
 * changed: the HUD's level counters, the stored coin balance and whether the pickup still exists.
 * Coins, diamonds and dropped pickups come first, then the ways pickups are kept off the
 * opponent's track, then the small trigger and follow components. A test first builds its scene,
 * then steps, because contacts and removals take effect only as the engine runs. Since pickups
 * destroy themselves, the tests watch them through an engine::Ref, which turns false once its
 * entity is gone.
 */
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/hazards/Enemy_Coins.h"
#include "game/hazards/FollowTarget.h"
#include "game/hazards/Give.h"
#include "game/hazards/PickupModels.h"
#include "game/hazards/coins.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/TracksHandler.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Entity;
using engine::Vector3;
using game::M_StaticPrefStrings;
using game::PickupModels;

class PickupsTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        // The store goes in before the base set-up, so code that reads preferences while the scene
        // is built already sees this one. It is a member of the fixture, which gtest makes anew
        // for each test, so no balance carries over.
        engine::Preferences::setCurrent(&prefs_);
        CarComponentFixture::SetUp();
        // Fixed speeds give the coin's flight a known length, which the coin test relies on when
        // it samples the flight after 1.05 s.
        level().CoinsMoveSpeed = 1.0f;
        level().CoinsScaleSpeed = 0.5f;
        hud();
        ground();
    }
    void TearDown() override {
        CarComponentFixture::TearDown();
        // The global pointer is cleared last, after the base tear-down has finished with it and
        // before prefs_ is destroyed, so it is not left dangling.
        engine::Preferences::setCurrent(nullptr);
    }

    // A pickup spawned where it wholly covers a car standing at z.
    Entity& spawn(std::unique_ptr<Entity> model, float z, Entity* parent = nullptr) {
        model->transform().setLocalScale({4.0f, 4.0f, 4.0f});
        // The position is local, so with a parent z counts from that parent.
        model->transform().setLocalPosition({0.0f, 1.0f, z});
        return *engine::instantiate(std::move(model), parent);
    }
    // 500 is what a missing key reads as, so one banked coin gives 501. A result of 500 alone does
    // not prove that nothing was written; that takes hasKey.
    int bankedCoins() { return prefs_.getInt(M_StaticPrefStrings::No_of_Coins, 500); }

    engine::MemoryPreferences prefs_;
};

// The pickup box covers every collider of the car at once; the coin still counts one, banked the same
// frame, and flies up and forward to the coin counter at the top of the screen, shrinking, then goes.
TEST_F(PickupsTest, ACoinBanksOnceAndFliesOffToTheHud) {
    Entity& car = this->car();
    // Only solid colliders tagged as the player count here. With fewer than two, a coin that
    // counted once per collider would still pass, so the test insists on at least two.
    int playerColliders = 0;
    for (const auto* c : car.getComponentsInChildren<engine::Collider>()) {
        playerColliders += c->entity().compareTag("Player") && !c->isTrigger() ? 1 : 0;
    }
    ASSERT_GE(playerColliders, 2) << "the car must touch the coin with several colliders";
    Entity& holder = scene().createObject("Patch");
    Entity& coin = spawn(PickupModels::coin(), 0.0f, &holder);
    const engine::Ref<Entity> ref = &coin;
    const Vector3 start = coin.transform().position();
    step(2);
    EXPECT_EQ(hud()._LvlCoins, 1);
    EXPECT_EQ(bankedCoins(), 501);
    EXPECT_EQ(coin.parent(), nullptr) << "it leaves the track to fly on its own";
    EXPECT_FALSE(coin.getComponent<engine::Collider>()->enabled());
    // By now the flight is over but the entity still exists: from y 1 and z 0 it has reached y 21
    // and z 20 at zero scale. Half a second later it is gone, and the count is still one.
    simulate(1.05);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(coin.transform().position().y, start.y + 20.0f, 0.01f);
    EXPECT_NEAR(coin.transform().position().z, start.z + 20.0f, 0.01f);
    EXPECT_NEAR(coin.transform().localScale().x, 0.0f, 1e-4f);
    simulate(0.5);
    EXPECT_FALSE(ref);
    EXPECT_EQ(hud()._LvlCoins, 1);
}

// The coins lie half a unit apart, so the car touches both together. The guard against double
// counting must therefore belong to the coin, not the frame: 500 + 2 = 502.
TEST_F(PickupsTest, TwoCoinsInOneFrameCountTwo) {
    car();
    spawn(PickupModels::coin(), 0.0f);
    spawn(PickupModels::coin(), 0.5f);
    step(2);
    EXPECT_EQ(hud()._LvlCoins, 2);
    EXPECT_EQ(bankedCoins(), 502);
}

// A diamond counts for the level's end screen only: the balance is not touched while driving.
TEST_F(PickupsTest, ADiamondCountsForTheLevelOnly) {
    car();
    Entity& diamond = spawn(PickupModels::diamond(), 0.0f);
    const engine::Ref<Entity> ref = &diamond;
    step(2);
    EXPECT_EQ(hud()._Lvldaiamonds, 1);
    EXPECT_EQ(hud()._LvlCoins, 0);
    // Asking for the key itself also catches a write that happens to equal the default.
    EXPECT_FALSE(prefs_.hasKey(M_StaticPrefStrings::No_Of_Diamond));
    EXPECT_FALSE(prefs_.hasKey(M_StaticPrefStrings::No_of_Coins));
    EXPECT_FALSE(ref);
}

// Both pickups cover the opponent's car, yet must stay uncollected with their colliders on, still
// there for the player to take.
TEST_F(PickupsTest, TheOpponentPassesThroughPickups) {
    car(0, 0.0f, true);
    Entity& coin = spawn(PickupModels::coin(), 0.0f);
    Entity& diamond = spawn(PickupModels::diamond(), 0.0f);
    const engine::Ref<Entity> refs[] = {&coin, &diamond};
    step(3);
    EXPECT_EQ(hud()._LvlCoins, 0);
    EXPECT_EQ(hud()._Lvldaiamonds, 0);
    for (const auto& r : refs) {
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->getComponent<game::coins>()->collected());
        EXPECT_TRUE(r->getComponent<engine::Collider>()->enabled());
    }
}

// A pickup dropped from above stops where it lands, a little raised, and turns into a trigger.
TEST_F(PickupsTest, ADroppedPickupSettlesAsATrigger) {
    auto model = PickupModels::coin();
    model->transform().setPosition({0.0f, 6.0f, 30.0f});
    // The model is made solid and given its body before it is instantiated, so it falls from its
    // first step instead of waking as a trigger.
    model->getComponent<engine::BoxCollider>()->setIsTrigger(false);
    auto& body = model->addComponent<engine::RigidBody>();
    model->getComponent<game::coins>()->_RB = &body;
    Entity& coin = *engine::instantiate(std::move(model));
    simulate(3.0);
    EXPECT_EQ(coin.getComponent<engine::RigidBody>(), nullptr);
    EXPECT_TRUE(coin.getComponent<engine::BoxCollider>()->isTrigger());
    const float y = coin.transform().position().y;
    // A box lying on the ground has its centre half its height up; the bounds then allow a raise
    // of 0.3 to 0.7. This model skips spawn(), so its box is not scaled by four.
    const float half = PickupModels::kPickupBox * 0.5f;
    EXPECT_GT(y, half + 0.3f);
    EXPECT_LT(y, half + 0.7f);
    simulate(1.0);
    EXPECT_FLOAT_EQ(coin.transform().position().y, y) << "no longer falls";
}

// The opponent's anchor is looked for up to twenty levels above the pickup.
TEST_F(PickupsTest, PickupsUnderTheOpponentsAnchorAreRemoved) {
    struct Case {
        int depth;
        bool removed;
    };
    for (const Case c : {Case{1, true}, Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.depth);
        Entity* parent = &scene().createObject(game::Enemy_Coins::kEnemyAnchor);
        // Depth is counted from the "Pickups" object, which holds the component. At 1 the loop
        // adds nothing and the anchor is its direct parent; at 20 there are 19 levels between; 21
        // is the first depth out of reach.
        for (int i = 1; i < c.depth; ++i) {
            parent = &parent->createChild("Level" + std::to_string(i));
        }
        Entity& pickups = parent->createChild("Pickups");
        pickups.addComponent<game::Enemy_Coins>();
        const engine::Ref<Entity> coin = &spawn(PickupModels::coin(), 100.0f, &pickups);
        step();
        EXPECT_EQ(!coin, c.removed);
    }
}

// Spawned as the level controller does, the opponent's copy of a track loses every pickup while the
// player's copy keeps coins, diamonds and health pickups.
TEST_F(PickupsTest, OnlyThePlayersTrackCarriesPickups) {
    game::PatchCatalogue::registerPrefabs();
    auto& handler = scene().createObject("TracksHandler").addComponent<game::TracksHandler>();
    handler.Tracks.push_back(game::TrackBuilder::prefab("0", "Level_0"));
    handler.Tracks.push_back(game::TrackBuilder::prefab("3 9 11 13 16 18", "Level_1"));
    // The opponent's track position hangs below an object with the anchor's name, the one
    // Enemy_Coins looks for, and 300 units aside so the two tracks do not overlap.
    Entity& anchor = scene().createObject(game::Enemy_Coins::kEnemyAnchor).createChild("EnemyTrack_1");
    anchor.transform().setPosition({300.0f, 0.0f, 0.0f});
    handler.EnemyytracksPositions.emplace_back(&anchor);
    game::InstantiateLevel::SelectedLevel = 1;
    Entity* mine = handler.GeneratePlayerTrack();
    Entity* theirs = handler.GenerateEnemyTrack();
    // This static outlives the test, so it is put back before the assertion, which would leave the
    // function on failure.
    game::InstantiateLevel::SelectedLevel = 0;
    ASSERT_TRUE(mine && theirs);
    step();
    const auto pickups = [](const Entity& track, int type) {
        int n = 0;
        for (const auto* c : track.getComponentsInChildren<game::coins>()) {
            n += c->_type == type ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(pickups(*mine, 0), 30);
    EXPECT_GE(pickups(*mine, 1), 2);
    EXPECT_FALSE(Entity::findEntitiesWithTag("Health").empty());
    EXPECT_EQ(pickups(*theirs, 0) + pickups(*theirs, 1), 0);
    // The tag search covers the whole scene, so the root of each find shows whose track it is on.
    // The check above that some exist keeps this loop from passing on nothing.
    for (Entity* h : Entity::findEntitiesWithTag("Health")) {
        EXPECT_EQ(&h->root(), mine);
    }
}

// The coin sits under a "Patch" child, so the name logged and compared must be that of the topmost
// ancestor, not the direct parent. Both roots are logged, but only the first name costs the coin
// its life.
TEST_F(PickupsTest, RootParentRemovesPickupsOfTheOldOpponentTrackOnly) {
    for (const char* root : {"LEVEL_21_07_2020_Enemy", "Level_5"}) {
        SCOPED_TRACE(root);
        Entity& top = scene().createObject(root);
        Entity& coin = spawn(PickupModels::coin(), 100.0f, &top.createChild("Patch"));
        const engine::Ref<Entity> ref = &coin;
        coin.getComponent<game::coins>()->RootParent();
        step();
        EXPECT_TRUE(logContains(std::string("RootPArent : ") + root));
        EXPECT_EQ(!ref, std::string(root) == "LEVEL_21_07_2020_Enemy");
    }
}

TEST_F(PickupsTest, GiveRunsItsOperationsForThePlayerOnly) {
    Entity& car = this->car();
    for (const char* tag : {"Enemy", "Player"}) {
        SCOPED_TRACE(tag);
        car.setTag(tag);
        // The colliders may sit on child entities with tags of their own, so these are changed
        // along with the car's.
        for (engine::Collider* c : car.getComponentsInChildren<engine::Collider>()) {
            c->entity().setTag(tag);
        }
        Entity& zone = scene().createObject("Give");
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.setSize({8.0f, 4.0f, 8.0f});
        box.setIsTrigger(true);
        int runs = 0;
        zone.addComponent<game::Give>().OnTrg.addListener([&runs] { ++runs; });
        step(2);
        // The car can enter with several colliders, so the number of runs is left open; only none
        // or some matters.
        EXPECT_EQ(runs > 0, std::string(tag) == "Player");
        engine::destroy(&zone);
        // The step lets the zone's removal take effect while runs, which its listener holds by
        // reference, is still in scope.
        step();
    }
}

TEST_F(PickupsTest, FollowTargetCopiesOnlyTheFlaggedAxes) {
    Entity& target = scene().createObject("Target");
    target.transform().setPosition({10.0f, 20.0f, 30.0f});
    Entity& follower = scene().createObject("Follower");
    follower.transform().setPosition({1.0f, 2.0f, 3.0f});
    follower.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    auto& f = follower.addComponent<game::FollowTarget>();
    f.target = &target;
    f.x_axis = true;
    f.z_axis = true;
    f.f_X_AxixOffset = -1.0f;
    // A large offset on the axis that is not flagged would show at once if it leaked in: y must
    // stay 2, while x becomes 10 - 1 = 9 and z becomes 30 + 5 = 35.
    f.f_Y_AxixOffset = 100.0f;
    f.f_Z_AxixOffset = 5.0f;
    step();
    const Vector3 at = follower.transform().position();
    EXPECT_FLOAT_EQ(at.x, 9.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 35.0f);
    EXPECT_NEAR(follower.transform().eulerAngles().y, 45.0f, 1e-3f);
}

} // namespace
