/*
 * Builds small entity trees around a generator, instantiates them, and reads from the slots what
 * the generator put there. Prefabs have to be registered before engine::instantiate, because the
 * slots are checked straight after that call with no frame stepped in between. Each slot starts
 * with one child, the placeholder, so a child count of 2 means the slot was filled and 1 means it
 * was left alone.
 */
#include "game/level/LevelRuntimeGenerator.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using game::LevelRuntimeGenerator;

class LevelRuntimeGeneratorTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Prefabs are registered through static calls, outside the fixture's own objects, so they
        // are dropped here before the base class tears down.
        engine::PrefabRegistry::clear();
        EngineFixture::TearDown();
    }
    // A generator under `rootName` with one slot per placeholder name.
    static std::unique_ptr<Entity> part(const std::string& rootName, const std::vector<std::string>& names) {
        auto root = Entity::create(rootName);
        Entity& gen = root->createChild("Part").createChild("Generated");
        gen.addComponent<LevelRuntimeGenerator>();
        for (const auto& n : names) {
            Entity& slot = gen.createChild("Slot");
            // The slot and the placeholder both get offsets other than zero, so a piece that took
            // over the placeholder's (1, 2, 3) would fail the check for zero.
            slot.transform().setLocalPosition({0.0f, 0.0f, 5.0f});
            slot.createChild(n).transform().setLocalPosition({1.0f, 2.0f, 3.0f});
        }
        return root;
    }
};

TEST_F(LevelRuntimeGeneratorTest, EachPlaceholderIsReplacedBesideItselfAtZeroWithUnitScale) {
    engine::PrefabRegistry::add("Piece", [] {
        auto p = Entity::create("Piece");
        // A scale other than one makes the later check for unit scale prove that the generator
        // resets it.
        p->transform().setLocalScale({3.0f, 3.0f, 3.0f});
        p->createChild("Child").createChild("Grandchild");
        return p;
    });
    Entity* root = engine::instantiate(part("Track", {"Piece", "Piece"}));
    Entity* gen = root->findDescendant("Generated");
    for (std::size_t i = 0; i < 2; ++i) {
        Entity* slot = gen->child(i);
        ASSERT_EQ(slot->childCount(), 2u);
        // The placeholder stays in the slot as child 0, and the new piece follows it as child 1.
        Entity* piece = slot->child(1);
        EXPECT_EQ(piece->transform().localPosition(), engine::Vector3::zero());
        EXPECT_EQ(piece->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(piece->layer(), LevelRuntimeGenerator::kPlayerLayer);
        EXPECT_EQ(piece->child(0)->layer(), LevelRuntimeGenerator::kPlayerLayer);
        // Only the piece and its direct children change layer.
        EXPECT_EQ(piece->child(0)->child(0)->layer(), 0);
    }
    // After two slots, obj holds the piece of the last one.
    EXPECT_EQ(gen->getComponent<LevelRuntimeGenerator>()->obj.get(), gen->child(1)->child(1));
}

TEST_F(LevelRuntimeGeneratorTest, TheOutermostAncestorDecidesTheLayer) {
    engine::PrefabRegistry::add("Piece", [] { return Entity::create("Piece"); });
    struct Case {
        const char* root;
        int layer;
    };
    for (const Case c : {Case{LevelRuntimeGenerator::kEnemyRoot, LevelRuntimeGenerator::kEnemyLayer},
                         Case{"Track", LevelRuntimeGenerator::kPlayerLayer}}) {
        Entity* root = engine::instantiate(part(c.root, {"Piece"}));
        EXPECT_EQ(root->findDescendant("Generated")->child(0)->child(1)->layer(), c.layer) << c.root;
    }
    // Named like the opponent's root but not outermost: the player's layer wins.
    auto outer = Entity::create("World");
    outer->addChild(part(LevelRuntimeGenerator::kEnemyRoot, {"Piece"}));
    Entity* world = engine::instantiate(std::move(outer));
    EXPECT_EQ(world->findDescendant("Generated")->child(0)->child(1)->layer(),
              LevelRuntimeGenerator::kPlayerLayer);
}

TEST_F(LevelRuntimeGeneratorTest, AnUnknownPlaceholderLogsAndStopsTheRest) {
    engine::PrefabRegistry::add("Piece", [] { return Entity::create("Piece"); });
    Entity* root = engine::instantiate(part("Track", {"Piece", "Nowhere", "Piece"}));
    Entity* gen = root->findDescendant("Generated");
    EXPECT_EQ(gen->child(0)->childCount(), 2u);
    EXPECT_EQ(gen->child(1)->childCount(), 1u);
    // This slot asks for the registered "Piece" and still keeps one child, so the failure at slot
    // 1 ends the loop instead of skipping one slot.
    EXPECT_EQ(gen->child(2)->childCount(), 1u);
    EXPECT_TRUE(logContains("no template named Nowhere"));
}

} // namespace
