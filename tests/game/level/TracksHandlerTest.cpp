/*
 * Spawns player tracks, opponent tracks and opponent cars from a hand-built TracksHandler and
 * checks where they land and what they carry. The fixture registers the patch prefabs and gives
 * the handler two track templates, but one anchor each for the opponent's track and car. A test
 * writes the level into the static InstantiateLevel::SelectedLevel and then asks for a spawn; the
 * number has to be set first, as it picks both the template and the anchor. Tests that look into
 * the loop run a frame between the spawn and the checks.
 */
#include "game/level/TracksHandler.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/level/InstantiateLevel.h"
#include "game/level/LevelRuntimeGenerator.h"
#include "game/level/TracksAttributes.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/patches/LoopPatches.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;
using game::InstantiateLevel;
using game::TracksHandler;

class TracksHandlerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::PatchCatalogue::registerPrefabs();
        handler_ = &scene().createObject("TracksHandler").addComponent<TracksHandler>();
        // Level 0 and 1: a plain road, then a road with a loop whose piece is put in at spawn time.
        handler_->Tracks = {game::TrackBuilder::prefab("0", "Level_0"),
                            game::TrackBuilder::prefab("1 15", "Level_1")};
        Entity& enemyRoot = scene().createObject(game::LevelRuntimeGenerator::kEnemyRoot);
        Entity& trackAnchor = enemyRoot.createChild("Track1");
        trackAnchor.transform().setLocalPosition({300.0f, 0.0f, 0.0f});
        Entity& carAnchor = enemyRoot.createChild("Car1");
        carAnchor.transform().setLocalPosition({40.0f, 2.0f, 5.0f});
        carAnchor.transform().setLocalScale({2.0f, 2.0f, 2.0f});
        // Moving the root after its children makes local and world values differ: the track anchor
        // ends at world (300, 0, 100), the car anchor at world z 105 while its local z stays 5.
        // Without this shift the tests could not tell which of the two a spawn copies.
        enemyRoot.transform().setPosition({0.0f, 0.0f, 100.0f});
        // One anchor serves level 1 here, so opponent lists start at level 1 while Tracks starts
        // at level 0.
        handler_->EnemyytracksPositions = {&trackAnchor};
        handler_->EnemyCarPositions = {&carAnchor};
        handler_->EnemyCars = {[] { return Entity::create("EnemyCar"); }};
        trackAnchor_ = &trackAnchor;
    }
    void TearDown() override {
        // SelectedLevel is static and outlives the scene, so a level left at 5 would leak into the
        // next test.
        InstantiateLevel::SelectedLevel = 0;
        engine::PrefabRegistry::clear();
        EngineFixture::TearDown();
    }
    // The piece spawned beside the loop's placeholder.
    static Entity* loopPiece(Entity& track) {
        Entity* slot = track.findDescendant("LoopSlot");
        // Child 0 is the placeholder, so the spawned piece is child 1. A track without a slot
        // gives null, which callers assert on before they use the piece.
        return slot ? slot->child(1) : nullptr;
    }

    TracksHandler* handler_ = nullptr;
    Entity* trackAnchor_ = nullptr;
};

TEST_F(TracksHandlerTest, LevelZeroSpawnsTemplateZeroAsARootObject) {
    InstantiateLevel::SelectedLevel = 0;
    // Goes through Instance() and not handler_, which also shows that the component registers
    // itself before any frame has run.
    Entity* track = TracksHandler::Instance()->GeneratePlayerTrack();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->name(), "Level_0");
    EXPECT_EQ(track->parent(), nullptr);
    EXPECT_EQ(track->scene(), &scene());
    EXPECT_TRUE(logContains("GeneratePlayerTrack0"));
}

TEST_F(TracksHandlerTest, PlayerCopyKeepsItsLandingMarkerAndItsLoopIsOnThePlayerLayer) {
    InstantiateLevel::SelectedLevel = 1;
    Entity* track = handler_->GeneratePlayerTrack();
    step();
    EXPECT_NE(track->getComponent<game::TracksAttributes>()->LandingPosition.get(), nullptr);
    Entity* piece = loopPiece(*track);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->layer(), game::LevelRuntimeGenerator::kPlayerLayer);
    // The layer has to reach the piece's children as well as its root, so each child is checked by
    // name.
    for (const auto& c : piece->children()) {
        EXPECT_EQ(c->layer(), game::LevelRuntimeGenerator::kPlayerLayer) << c->name();
    }
    EXPECT_TRUE(logContains(game::LoopPatches::kPieceName));
}

TEST_F(TracksHandlerTest, OpponentCopyHasNoLandingMarkerAndItsLoopIsOnTheOpponentLayer) {
    InstantiateLevel::SelectedLevel = 1;
    Entity* track = handler_->GenerateEnemyTrack();
    ASSERT_NE(track, nullptr);
    step();
    EXPECT_TRUE(logContains("Track To instantiate1"));
    EXPECT_EQ(track->parent(), nullptr);
    // The track takes the anchor's world position, (300, 0, 100), although it is spawned without a
    // parent.
    EXPECT_EQ(track->transform().position(), trackAnchor_->transform().position());
    EXPECT_EQ(track->getComponent<game::TracksAttributes>()->LandingPosition.get(), nullptr);
    EXPECT_EQ(track->findDescendant("LandingPosition"), nullptr);
    Entity* piece = loopPiece(*track);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->layer(), game::LevelRuntimeGenerator::kEnemyLayer);
    for (const auto& c : piece->children()) {
        EXPECT_EQ(c->layer(), game::LevelRuntimeGenerator::kEnemyLayer) << c->name();
    }
}

TEST_F(TracksHandlerTest, OpponentCarTakesTheAnchorsLocalValues) {
    InstantiateLevel::SelectedLevel = 1;
    Entity* car = handler_->GenerateEnemyVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->parent(), nullptr);
    // The anchor's local numbers become the car's world position: z is 5, not the 105 where the
    // anchor stands in the world.
    EXPECT_EQ(car->transform().position(), (Vector3{40.0f, 2.0f, 5.0f}));
    EXPECT_EQ(car->transform().localScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(TracksHandlerTest, MissingTemplateOrAnchorSpawnsNothing) {
    // Level 5 is past the two templates, so both track calls return null and log the level. Level
    // 0 does have a template, which leaves the absent anchor as the reason for the nulls that
    // follow.
    InstantiateLevel::SelectedLevel = 5;
    EXPECT_EQ(handler_->GeneratePlayerTrack(), nullptr);
    EXPECT_EQ(handler_->GenerateEnemyTrack(), nullptr);
    InstantiateLevel::SelectedLevel = 0; // the tutorial has no opponent anchors
    EXPECT_EQ(handler_->GenerateEnemyTrack(), nullptr);
    EXPECT_EQ(handler_->GenerateEnemyVehicle(), nullptr);
    EXPECT_TRUE(logContains("no track template for level 5"));
    EXPECT_TRUE(logContains("no opponent anchor for level 0"));
}

TEST_F(TracksHandlerTest, InstantiateLevelSpawnsItsFirstObjectWhenActive) {
    auto holder = Entity::create("InstantiateLevel");
    auto& il = holder->addComponent<InstantiateLevel>();
    il.levels = {[] { return Entity::create("First"); }, [] { return Entity::create("Second"); }};
    // The list is filled while the holder is still detached, because the first object is spawned
    // as the holder enters the scene. The last check compares addresses, so the holder itself must
    // go in and not a copy.
    engine::instantiate(std::move(holder));
    EXPECT_NE(Entity::find("First"), nullptr);
    EXPECT_EQ(Entity::find("Second"), nullptr);
    EXPECT_EQ(InstantiateLevel::Instance(), &il);
}

} // namespace
