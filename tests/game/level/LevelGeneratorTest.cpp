/*
 * Checks the spawning, removal and renumbering of level buttons, plus the small component that
 * stops a label's animation. The generator gets its template as a callable that builds a fresh
 * button, and puts the copies under a holder entity. Renumbering works on a separate patch entity
 * whose children already exist. Both paths must keep a button's name and its nested text label in
 * step.
 */
#include "game/level/LevelGenerator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/level/LevelNo.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class LevelGeneratorTest : public testing_support::EngineFixture {
protected:
    // A button with its number label one level down, as the row's buttons have it.
    static std::unique_ptr<engine::Entity> button() {
        auto b = engine::Entity::create("1");
        b->addComponent<engine::UiRect>();
        // A child without text ahead of the label, so code that takes the first child as the
        // number would fail.
        b->createChild("Highlight");
        b->createChild("Number").addComponent<engine::Text>().setText("1");
        return b;
    }
    static std::string labelOf(const engine::Entity& b) {
        return b.getComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(LevelGeneratorTest, SpawnsNumberedCopiesAndTakesThemAway) {
    engine::Entity& holder = scene().createObject("Holder");
    auto& gen = scene().createObject("LevelGenerator").addComponent<game::LevelGenerator>();
    gen.levelButton = [] { return button(); };
    gen.holder = &holder;
    gen.howManyLevels = 3;
    gen.GenerateLevels();
    ASSERT_EQ(holder.childCount(), 3u);
    // Numbering starts at 2, as the template itself is "1", and howManyLevels counts the copies: 3
    // gives "2", "3" and "4".
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(holder.child(i)->name(), std::to_string(i + 2));
        EXPECT_EQ(labelOf(*holder.child(i)), std::to_string(i + 2));
    }
    gen.DeleteLevels();
    // The holder is checked after a frame has run, so removal may be deferred to the end of the
    // frame.
    step();
    EXPECT_EQ(holder.childCount(), 0u);
}

TEST_F(LevelGeneratorTest, GeneratingWithoutATemplateOrHolderSpawnsNothing) {
    auto& gen = scene().createObject("LevelGenerator").addComponent<game::LevelGenerator>();
    gen.GenerateLevels();
    EXPECT_TRUE(logContains("LevelGenerator: no level button template or no holder to spawn into"));
}

// Numbers up to 9 get a leading zero on the label, never in the name.
TEST_F(LevelGeneratorTest, RenumbersAPatchFromOne) {
    engine::Entity& patch = scene().createObject("Patch");
    // Eleven children reach past the change from one digit to two. All start out as "1", so the
    // expected numbers can come only from their position: child 8 becomes "9" with label "09",
    // child 9 becomes "10" in both.
    for (int i = 0; i < 11; ++i) {
        patch.addChild(button());
    }
    auto& gen = scene().createObject("LevelGenerator").addComponent<game::LevelGenerator>();
    gen.patch = &patch;
    gen.RenamePatch();
    struct Case {
        std::size_t child;
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        // child  name   label
        {0, "1", "01"},
        {8, "9", "09"},
        {9, "10", "10"},
        {10, "11", "11"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(patch.child(c.child)->name(), c.name);
        EXPECT_EQ(labelOf(*patch.child(c.child)), c.label);
    }
}

TEST_F(LevelGeneratorTest, LevelNoStopsTheLabelsPlayAnimation) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The parameter defaults to true, and the assertion after the step confirms it, so the later
    // false must come from StopAnim.
    controller->addBool("play", true);
    controller->baseLayer().addState("pulse");
    engine::Entity& label = scene().createObject("Label");
    auto& animator = label.addComponent<engine::Animator>();
    animator.setController(controller);
    step();
    ASSERT_TRUE(animator.getBool("play"));
    // LevelNo goes on the same entity as the Animator and is given no reference to it.
    label.addComponent<game::LevelNo>().StopAnim();
    EXPECT_FALSE(animator.getBool("play"));
}

} // namespace
