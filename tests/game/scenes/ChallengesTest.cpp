/*
 * Checks how a level's patches become challenge targets and how those targets are written back
 * into JSON text. The levels are children of one entity and the patches are children of each
 * level, recognised by name; the child index of a level picks the record that AssignTask fills.
 * Flip targets come from the number of patches matching Probs, the time from runs of patches that
 * are not in Roads. The rewrite test works on strings alone and compares the whole text.
 */
#include "game/scenes/Challenges.h"
#include "engine/core/Entity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::Challenges;
using game::LevelDetails_Challenge;

// A level of `props` ramps among `patches` patches.
void addLevel(engine::Entity& levels, int props, int patches) {
    // The ramps come first and the roads after them: 2 props in 4 patches give Ramp20, Ramp20,
    // Road20, Road20. No more ramps are made than there are patches.
    auto& level = levels.createChild("Level");
    for (int i = 0; i < patches; ++i) {
        level.createChild(i < props ? "Ramp20" : "Road20");
    }
}

// From two to six props the two targets add up to the prop count, with front flips stopping at 2:
// five props give 3 back and 2 front. A single prop sets the back target alone, and none or more
// than six leave both as they were.
TEST(ChallengesTest, AssignTaskSetsFlipsFromTheStuntCount) {
    struct Case {
        int props;
        int back;
        int front;
    };
    // 9 marks "unchanged" (the record's previous value).
    const Case cases[] = {{0, 9, 9}, {1, 1, 9}, {2, 1, 1}, {3, 2, 1}, {4, 2, 2},
                          {5, 3, 2}, {6, 4, 2}, {7, 9, 9}, {8, 9, 9}};
    auto levels = engine::Entity::create("ALL LEVELS");
    // Levels are added in the order of the cases, so child i, record i and case i belong together.
    for (const Case& c : cases) {
        addLevel(*levels, c.props, 10);
    }
    std::vector<LevelDetails_Challenge> records(std::size(cases));
    // 9 is larger than any target the table expects, so a field that was not written stands out.
    for (auto& r : records) {
        r.required_back_flips = 9;
        r.required_front_flips = 9;
    }
    Challenges tool;
    tool.Probs = {"Ramp20", "Loop"};
    tool.AssignTask(*levels, records);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(records[i].required_back_flips, cases[i].back) << cases[i].props << " props";
        EXPECT_EQ(records[i].required_front_flips, cases[i].front) << cases[i].props << " props";
        // The ramps stand side by side and make one section at most; 30 - 60 is below zero, so the
        // lower bound decides.
        EXPECT_EQ(records[i].required_time_to_complete, Challenges::kMinSeconds) << "one section at most";
    }
}

// The limit is 30 s per stunt section less 60 s, where a run of stunt pieces side by side (a ramp and
// its landing, a hazard) is one section; it stays between a minute and the last ten seconds of the clock.
TEST(ChallengesTest, TimeComesFromTheStuntSections) {
    struct Case {
        std::vector<const char*> patches;
        int sections;
        int seconds;
    };
    // Five sections give 150 - 60 = 90 s. The third level differs by one Road20 between Bump and
    // Gap10, which splits their section and gives 180 - 60 = 120. Eight would give 180 and are cut
    // to 170; none would give -60 and is raised to 60.
    const std::vector<Case> cases{
        {{"StartPad", "Road40", "Finish"}, 0, 60},
        {{"StartPad", "Ramp20", "Landing", "Road20", "Loop", "Road20", "Bump", "Gap10", "Road40", "Press",
          "Road20", "Gap20", "Finish"},
         5,
         90},
        {{"StartPad", "Ramp20", "Landing", "Road20", "Loop", "Road20", "Bump", "Road20", "Gap10", "Road20",
          "Press", "Road20", "Gap20", "Finish"},
         6,
         120},
        {{"StartPad", "Gap10", "Road20", "Gap10", "Road20", "Gap10", "Road20", "Gap10", "Road20", "Gap10",
          "Road20", "Gap10", "Road20", "Gap10", "Road20", "Gap10", "Finish"},
         8,
         170},
    };
    auto levels = engine::Entity::create("ALL LEVELS");
    for (const Case& c : cases) {
        auto& level = levels->createChild("Level");
        for (const char* name : c.patches) {
            level.createChild(name);
        }
    }
    std::vector<LevelDetails_Challenge> records(cases.size());
    Challenges tool;
    // A patch named here ends a section; everything else extends it, so Landing needs no entry of
    // its own.
    tool.Roads = {"Road20", "Road40", "StartPad", "Finish"};
    tool.AssignTask(*levels, records);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(tool.stuntSections(*levels->child(i)), cases[i].sections) << "case " << i;
        EXPECT_EQ(records[i].required_time_to_complete, cases[i].seconds) << "case " << i;
    }
}

TEST(ChallengesTest, EveryMatchOfThePropListCounts) {
    auto levels = engine::Entity::create("ALL LEVELS");
    addLevel(*levels, 2, 4);
    std::vector<LevelDetails_Challenge> records(1);
    Challenges tool;
    tool.Probs = {"Ramp20", "Ramp20"}; // listed twice: two ramps count as four props
    tool.AssignTask(*levels, records);
    // These are the targets of four props; counting each ramp once would give 1 and 1.
    EXPECT_EQ(records[0].required_back_flips, 2);
    EXPECT_EQ(records[0].required_front_flips, 2);
    EXPECT_EQ(records[0].required_time_to_complete, 60);
}

// The first array holds a required_time_to_complete of its own with the same id, so a replacement
// by key alone would spoil it. Spacing, key order, ids and the text after the array must come
// through unchanged.
TEST(ChallengesTest, RewriteChangesOnlyTheThreeTargetsOfTheChallengeLines) {
    const std::string before = "{\n"
                               "  \"LevelDetails\": [\n"
                               "    {\"id\": 1, \"required_time_to_complete\": 5}\n"
                               "  ],\n"
                               "  \"level_details_For_Challenge\": [\n"
                               "    {\"id\": 1, \"required_front_flips\": 0, \"required_back_flips\": 0, "
                               "\"required_time_to_complete\": 90},\n"
                               "    {\"id\": 2, \"required_front_flips\": 0, \"required_back_flips\": 1, "
                               "\"required_time_to_complete\": 93}\n"
                               "  ],\n"
                               "  \"after\": 1\n"
                               "}\n";
    // The six values all differ, so a mixed-up field or record shows in the result.
    std::vector<LevelDetails_Challenge> records(2);
    records[0].required_front_flips = 1;
    records[0].required_back_flips = 2;
    records[0].required_time_to_complete = 240;
    records[1].required_front_flips = 3;
    records[1].required_back_flips = 4;
    records[1].required_time_to_complete = 300;
    const std::string after = Challenges::rewriteTargets(before, records);
    const std::string expected = "{\n"
                                 "  \"LevelDetails\": [\n"
                                 "    {\"id\": 1, \"required_time_to_complete\": 5}\n"
                                 "  ],\n"
                                 "  \"level_details_For_Challenge\": [\n"
                                 "    {\"id\": 1, \"required_front_flips\": 1, \"required_back_flips\": 2, "
                                 "\"required_time_to_complete\": 240},\n"
                                 "    {\"id\": 2, \"required_front_flips\": 3, \"required_back_flips\": 4, "
                                 "\"required_time_to_complete\": 300}\n"
                                 "  ],\n"
                                 "  \"after\": 1\n"
                                 "}\n";
    EXPECT_EQ(after, expected);
}

} // namespace
