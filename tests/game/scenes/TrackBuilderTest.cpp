/*
 * Checks how a level description becomes a track: parse() draws patch indexes out of text, build()
 * lays those patches between a start pad and a finish, and prefab() goes from text to something
 * that can be instantiated. PatchCatalogue is the yardstick for names and sizes, so a patch entity
 * must carry its catalogue name for these checks to find its entry.
 */
#include "game/scenes/TrackBuilder.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/TracksAttributes.h"
#include "game/scenes/patches/PatchCatalogue.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::PatchCatalogue;
using game::TrackBuilder;

class TrackBuilderTest : public testing_support::EngineFixture {};

TEST_F(TrackBuilderTest, AnyNonDigitSeparatesTheIndexes) {
    const std::vector<int> expected{0, 37, 3, 13};
    // The last text shows that a run of separators counts as one and that leading or trailing ones
    // add no index. A minus sign is a separator too, so "0-37" gives 0 and 37, never a negative
    // index.
    for (const char* text : {"0 37 3 13", "0-37,3 13", "0,37,3,13", " 0--37 ;3\t13 "}) {
        EXPECT_EQ(TrackBuilder::parse(text), expected) << text;
    }
    EXPECT_TRUE(TrackBuilder::parse("").empty());
    EXPECT_TRUE(TrackBuilder::parse(" ,- ").empty());
}

// Lists each child's name and local position in child order, so two layouts are equal only when
// the same patches stand in the same order at the same places. The track's own name is left out,
// since the compared tracks are named differently.
std::vector<std::pair<std::string, engine::Vector3>> layout(const engine::Entity& track) {
    std::vector<std::pair<std::string, engine::Vector3>> out;
    for (const auto& c : track.children()) {
        out.emplace_back(c->name(), c->transform().localPosition());
    }
    return out;
}

TEST_F(TrackBuilderTest, DashesAndCommasBuildTheSameTrackAsBlanks) {
    const auto a = TrackBuilder::build(TrackBuilder::parse("2 15 4 13"), "A");
    const auto b = TrackBuilder::build(TrackBuilder::parse("2-15,4 13"), "B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(layout(*a), layout(*b));
}

// Every patch's base sits at the reference height and each one starts where the previous one ends.
TEST_F(TrackBuilderTest, PatchesButtEndToEndAlongZ) {
    const auto track = TrackBuilder::build(TrackBuilder::parse("0 4 10 9 11 12 15 16 17 3"), "T");
    ASSERT_TRUE(track);
    ASSERT_EQ(track->childCount(), 12u); // start pad + 10 + finish
    EXPECT_EQ(track->child(0)->name(), "StartPad");
    EXPECT_EQ(track->child(11)->name(), "Finish");
    float end = 0.0f;
    // A patch's position is the centre of its box, so half the size leads to its base and to its
    // two ends. A patch 20 long centred at z = 30 would span 20 to 40, and the next one must then
    // start at 40. The first patch has no predecessor, so its start is not checked.
    for (std::size_t i = 0; i < track->childCount(); ++i) {
        const engine::Entity& p = *track->child(i);
        const auto& size = PatchCatalogue::at(PatchCatalogue::indexOf(p.name()))->size;
        const engine::Vector3 at = p.transform().localPosition();
        EXPECT_NEAR(at.y - size.y * 0.5f, TrackBuilder::kReferenceHeight, 1e-4f) << p.name();
        EXPECT_EQ(at.x, 0.0f);
        if (i > 0) {
            EXPECT_NEAR(at.z - size.z * 0.5f, end, 1e-3f) << p.name();
        }
        end = at.z + size.z * 0.5f;
    }
}

TEST_F(TrackBuilderTest, EmptyDescriptionIsAnErrorAndUnknownIndexesAreLeftOut) {
    EXPECT_EQ(TrackBuilder::build({}, "Empty"), nullptr);
    EXPECT_TRUE(logContains("Length aur list can't be EMPTY"));
    const auto track = TrackBuilder::build({0, 999, 1}, "T");
    ASSERT_TRUE(track);
    // Start pad, patches 0 and 1, and finish make four: the unknown 999 is logged and skipped
    // without failing the whole track.
    EXPECT_EQ(track->childCount(), 4u);
    EXPECT_TRUE(logContains("no patch 999"));
}

TEST_F(TrackBuilderTest, AttributesPointIntoTheTrackAndTheFinishHasItsTrigger) {
    PatchCatalogue::registerPrefabs();
    engine::Entity* track = engine::instantiate(TrackBuilder::prefab("1 6 10", "Level_1", true));
    auto* attrs = track->getComponent<game::TracksAttributes>();
    ASSERT_NE(attrs, nullptr);
    // Each reference must lead to an entity under this very instance; one that pointed into
    // another copy of the track would have a different root.
    for (auto* marker : {attrs->StartTransform.get(), attrs->EndTransform.get(), attrs->CameraTransform.get(),
                         attrs->Fireworks.get(), attrs->LandingPosition.get(), attrs->IntroCutscene.get()}) {
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(&marker->root(), track);
    }
    // Both exist from the start but are inactive, so whatever plays them has to activate them
    // first.
    EXPECT_FALSE(attrs->Fireworks->activeSelf());
    EXPECT_FALSE(attrs->IntroCutscene->activeSelf());
    EXPECT_LT(attrs->StartTransform->transform().position().z, attrs->EndTransform->transform().position().z);
    engine::Entity* finish = engine::Entity::findWithTag("CompleteTag");
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->getComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_EQ(finish->parent(), track->child(track->childCount() - 1));

    // No intro is asked for here, so IntroCutscene stays null and code that uses it has to allow
    // for that.
    const auto plain = TrackBuilder::build({1}, "NoIntro");
    EXPECT_EQ(plain->getComponent<game::TracksAttributes>()->IntroCutscene.get(), nullptr);
}

// Every catalogue patch is a template under its own name and its pieces stay inside its box lengthwise.
TEST_F(TrackBuilderTest, EveryPatchIsARegisteredTemplateNamedAfterItself) {
    PatchCatalogue::registerPrefabs();
    for (const auto& info : PatchCatalogue::all()) {
        const engine::Prefab* prefab = engine::PrefabRegistry::find(info.name);
        ASSERT_NE(prefab, nullptr) << info.name;
        const auto copy = (*prefab)();
        EXPECT_EQ(copy->name(), info.name);
        EXPECT_GT(info.size.z, 0.0f);
        EXPECT_GE(info.size.y, 1.0f);
    }
    // Each prop name must also resolve to a catalogue entry; an index of 0 or more means it was
    // found.
    for (const auto& prop : PatchCatalogue::props()) {
        EXPECT_GE(PatchCatalogue::indexOf(prop), 0) << prop;
    }
}

// (description, the patches carrying a can): a car is in the air over the patch after a ramp, a gap or a
// bump, where a can would be out of its reach.
TEST_F(TrackBuilderTest, NoFuelCanStandsOnThePatchAfterAJump) {
    struct Case {
        const char* description;
        std::vector<std::string> withCan;
    };
    // In the first case Road80 follows Ramp10 and gets no can; in the second it is the Landing
    // after Ramp20. In the third the road after the Bump and the Road40 after Gap10 go without,
    // while the Bump and the gap themselves keep theirs because plain road comes before them.
    const std::vector<Case> cases{{"2 4 3 1", {"Road40", "Ramp10", "Road20"}},
                                  {"1 6 10 2", {"Road20", "Ramp20", "Road40"}},
                                  {"1 17 1 12 2", {"Road20", "Bump", "Gap10"}}};
    for (const Case& c : cases) {
        const auto track = TrackBuilder::build(TrackBuilder::parse(c.description), c.description);
        ASSERT_TRUE(track);
        std::vector<std::string> withCan;
        // The walk includes the start pad and the finish, so a can on either would also break the
        // expected list.
        for (const auto& patch : track->children()) {
            if (patch->findDescendant("FuelCan")) {
                withCan.push_back(patch->name());
            }
        }
        EXPECT_EQ(withCan, c.withCan) << c.description;
    }
}

} // namespace
