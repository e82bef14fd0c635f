/*
 * Checks at which patches CheckpointMaker places checkpoints for a given gap, and that each lands
 * at its patch's slot. A fresh track is built for each case, so checkpoints of an earlier gap
 * cannot be mistaken for new ones.
 */
#include "game/scenes/CheckpointMaker.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>

namespace {

using game::CheckpointMaker;

// Twelve patches, all offering a slot except patch 5.
std::unique_ptr<engine::Entity> track() {
    auto t = engine::Entity::create("Track");
    for (int i = 0; i < 12; ++i) {
        std::string name = "P";
        name += std::to_string(i);
        auto& p = t->createChild(name);
        if (i != 5) {
            p.createChild(CheckpointMaker::kSlot).transform().setLocalPosition({0.0f, 1.0f, 3.0f});
        }
    }
    return t;
}

TEST(CheckpointMakerTest, ExaminesEveryGapPlusOnePatchFromTheGap) {
    struct Case {
        int gap;
        std::vector<int> placed;
    };
    // The walk starts at patch gap and moves on by gap + 1. Gap 1 looks at 1, 3, 5, 7, 9 and 11
    // and skips 5, which has no slot, without trying a neighbour. Gap 12 starts past the last
    // patch, 11, and places nothing.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {1, {1, 3, 7, 9, 11}},
        {2, {2, 8, 11}},
        {3, {3, 7, 11}},
        {12, {}},
    };
    for (const Case& c : cases) {
        auto t = track();
        EXPECT_EQ(CheckpointMaker::place(*t, c.gap), c.placed) << "gap " << c.gap;
        for (const int i : c.placed) {
            const engine::Entity* cp = t->child(static_cast<std::size_t>(i))->findChild("checkpoint");
            ASSERT_NE(cp, nullptr);
            EXPECT_EQ(cp->transform().localPosition(), (engine::Vector3{0.0f, 1.0f, 3.0f}));
        }
    }
}

} // namespace
