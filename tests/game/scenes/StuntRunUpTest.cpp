#include "game/scenes/StuntRunUp.h"
#include "game/level/GameManagerScript.h"
#include "game/scenes/CheckpointMaker.h"
#include "game/scenes/LevelDescriptions.h"
#include "game/scenes/TrackBuilder.h"
#include "game/scenes/cars/CarDesigns.h"
#include "game/scenes/rigs/RunUpRig.h"

#include <gtest/gtest.h>

namespace {

using game::StuntRunUp;

// The placement's figures still hold for the cars as they are tuned: each reaches the stunt speed
// from the revive launch within its listed run-up.
TEST(StuntRunUpTest, EveryCarReachesTheStuntSpeedWithinItsListedRunUp) {
    for (int car = 0; car < game::CarDesigns::kCount; ++car) {
        const auto i = static_cast<std::size_t>(car);
        for (const auto& [speed, listed] :
             {std::pair{StuntRunUp::kStuntSpeed, StuntRunUp::kFromLaunch[i]},
              std::pair{StuntRunUp::kLongGapSpeed, StuntRunUp::kFromLaunchToLongGap[i]}}) {
            const float metres =
                game::RunUpRig::distance(car, game::GameManagerScript::kReviveLaunchSpeed, speed);
            EXPECT_GT(metres, 0.0f) << "car " << car << " to " << speed;
            EXPECT_LE(metres, listed) << "car " << car << " to " << speed;
        }
    }
}

// No level has a checkpoint closer to the stunt ahead than the slowest car's run-up.
TEST(StuntRunUpTest, EveryCheckpointLeavesTheRunUpToTheNextStunt) {
    const auto& levels = game::LevelDescriptions::shared();
    ASSERT_FALSE(levels.empty());
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const auto track = game::TrackBuilder::build(game::TrackBuilder::parse(levels[n]), "Level");
        int checkpoints = 0;
        for (std::size_t i = 0; i < track->childCount(); ++i) {
            const engine::Entity* cp = track->child(i)->findChild("checkpoint");
            if (!cp) {
                continue;
            }
            ++checkpoints;
            EXPECT_TRUE(StuntRunUp::fits(*track, i, *cp))
                << "level " << n << " patch " << i << " " << track->child(i)->name();
        }
        EXPECT_GT(checkpoints, 0) << "level " << n;
    }
}

// The run-up is the flat road from the marker to the stunt: a ramp onto a landing needs it, a ramp
// onto plain road does not, and a hazard in between ends the count.
TEST(StuntRunUpTest, CountsFlatRoadUpToTheStunt) {
    struct Case {
        const char* description;
        float ahead;
    };
    // Patch 1 is a Road20 with its marker in the middle: 10 m of it lie ahead.
    const Case cases[] = {
        {"1 12", 10.0f},                   // Road20, Gap10
        {"1 2 12", 50.0f},                 // Road20, Road40, Gap10
        {"1 6 10", 10.0f},                 // Road20, Ramp20, Landing
        {"1 6 3", StuntRunUp::kNoStunt},   // Road20, Ramp20, Road80
        {"1 21 12", StuntRunUp::kNoStunt}, // Road20, press, Gap10
    };
    for (const Case& c : cases) {
        const auto track = game::TrackBuilder::build(game::TrackBuilder::parse(c.description), "T");
        const engine::Entity* slot = track->child(1)->findChild(game::CheckpointMaker::kSlot);
        ASSERT_NE(slot, nullptr) << c.description;
        EXPECT_NEAR(StuntRunUp::ahead(*track, 1, *slot), c.ahead, 0.01f) << c.description;
    }
}

// Thirty metres of road are plenty before a short gap and too little before the longest one.
TEST(StuntRunUpTest, TheLongestGapAsksForTheLongerRunUp) {
    struct Case {
        const char* description;
        bool fits;
    };
    // The slot of patch 2, a Road20, has its own 10 m and the Road20 after it ahead.
    const Case cases[] = {{"1 1 1 12", true}, {"1 1 1 14", false}, {"1 1 2 14", true}};
    for (const Case& c : cases) {
        const auto track = game::TrackBuilder::build(game::TrackBuilder::parse(c.description), "T");
        const engine::Entity* slot = track->child(2)->findChild(game::CheckpointMaker::kSlot);
        ASSERT_NE(slot, nullptr) << c.description;
        EXPECT_EQ(StuntRunUp::fits(*track, 2, *slot), c.fits) << c.description;
    }
}

// A slot too close to the stunt moves back along level road by what it lacks, never onto a slope and
// never to or before the last checkpoint's patch.
TEST(StuntRunUpTest, ATooShortSlotMovesBackAlongLevelRoadOnly) {
    struct Case {
        const char* description;
        std::size_t slotPatch;
        int after;
        bool moves;
        std::size_t patch;
        float z;
    };
    const float lack = StuntRunUp::needed(StuntRunUp::kStuntSpeed) - 10.0f;
    const Case cases[] = {
        {"1 1 12", 2, -1, true, 1, 10.0f - (lack - 10.0f)}, // Road20, Road20, Gap10: into the first road
        {"1 1 12", 2, 1, false, 0, 0.0f},                   // the first road already has a checkpoint
        {"6 10 1 12", 3, -1, false, 0, 0.0f},               // behind the road lies a landing's slope
    };
    for (const Case& c : cases) {
        const auto track = game::TrackBuilder::build(game::TrackBuilder::parse(c.description), "T");
        const engine::Entity* slot = track->child(c.slotPatch)->findChild(game::CheckpointMaker::kSlot);
        ASSERT_NE(slot, nullptr) << c.description;
        const auto back = StuntRunUp::pullBack(*track, c.slotPatch, *slot, c.after);
        ASSERT_EQ(back.has_value(), c.moves) << c.description;
        if (c.moves) {
            EXPECT_EQ(back->first, c.patch) << c.description;
            EXPECT_NEAR(back->second, c.z, 0.01f) << c.description;
        }
    }
}

} // namespace
