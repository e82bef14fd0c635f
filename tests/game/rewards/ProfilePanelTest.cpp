/*
 * Fills in the menu's profile panel as a player would, with taps and key presses, and checks what
 * reaches the preferences. The panel comes from the menu's own builder and works on preferences
 * held in memory. One test follows the guide from name to year and on to the flag and the create
 * button; the other marks the guide as done and tries to save without a year.
 */
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScaleTweener.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/ProfileScript.h"
#include "game/scenes/menu/MenuPopupsBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ProfileScript;
using game::ScreenTouch;

// The menu's real profile panel, filled in by a finger and the keyboard.
class ProfilePanelTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        // The preferences are in place before the base fixture sets up and are removed after it
        // has torn down, so nothing in the scene outlives them.
        engine::Preferences::setCurrent(&prefs_);
        UiFixture::SetUp();
        eng().addModule<engine::Input>();
        engine::Entity& holder = scene().createObject("Menu");
        menu_ = &holder.addComponent<game::M_MenuController>();
        // The builder needs a menu controller to refer to. It is disabled before the first step,
        // as the scene holds the profile panel and not the rest of the menu.
        menu_->setEnabled(false);
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        profile_ = &game::MenuPopupsBuilder::profile(canvas, *menu_);
        step();
    }
    void TearDown() override {
        UiFixture::TearDown();
        engine::Preferences::setCurrent(nullptr);
    }

    void open() {
        profile_->entity().setActive(true);
        step(2);
    }
    engine::Entity& panel() { return profile_->entity(); }
    void tap(const std::string& name) {
        // Success means that the button was found and the finger sent, not that the button
        // reacted: a tap on a covered button passes here as well.
        ASSERT_TRUE(ScreenTouch::tap(ScreenTouch::buttonNamed(&panel(), name), 1)) << name;
        step(4);
    }
    void typeName(const char* letters) {
        engine::Vector2 at;
        ASSERT_TRUE(ScreenTouch::centreOf(profile_->nameParentObj.get(), at));
        ScreenTouch::script()->tap(at, 1).wait();
        step(4);
        for (const char* c = letters; *c; ++c) {
            // Works for lower-case letters only, and relies on the letter keys being numbered in a
            // row: 'n' is 13 after 'a', so it presses the key 13 after A.
            ScreenTouch::script()->pressKey(
                static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (*c - 'a')));
        }
        ScreenTouch::script()->pressKey(engine::Key::Enter);
        // The keys are queued and play out over the following frames, so the wait grows with the
        // text: "ann" gets 2 * 3 + 6 = 12 steps.
        step(static_cast<long long>(2 * std::char_traits<char>::length(letters) + 6));
    }
    // The guide lifts a row by making it a child of the dimming overlay, which keeps that row
    // usable while the rest is covered.
    bool lifted(const engine::Ref<engine::Entity>& row) { return row->parent() == profile_->Panel.get(); }
    bool outlined(int n) {
        return profile_->FlagOutlines[static_cast<std::size_t>(n)]->entity().activeSelf();
    }

    engine::MemoryPreferences prefs_;
    game::M_MenuController* menu_ = nullptr;
    ProfileScript* profile_ = nullptr;
};

TEST_F(ProfilePanelTest, GuidesFromNameToYearThenSavesTheChosenFlag) {
    open();
    EXPECT_TRUE(profile_->Panel->activeSelf());
    EXPECT_TRUE(lifted(profile_->nameParentObj));
    EXPECT_TRUE(outlined(14));
    EXPECT_EQ(profile_->YearText->text(), "----");

    typeName("ann");
    EXPECT_EQ(profile_->PlayerName->text(), "ann");
    EXPECT_FALSE(lifted(profile_->nameParentObj));
    EXPECT_TRUE(lifted(profile_->yearParentObj));
    // The create button lies under the dimming overlay until the year is in: the tap goes nowhere.
    tap("CreateButton");
    EXPECT_FALSE(prefs_.hasKey("Name"));

    tap("YearUp");
    // The first press already moves the year, from a start of 2000 that the dashes hide. Choosing
    // a year also ends the guide, so the overlay goes and the create button starts to pulse.
    EXPECT_EQ(profile_->YearText->text(), "2001");
    EXPECT_FALSE(profile_->Panel->activeSelf());
    EXPECT_FALSE(lifted(profile_->yearParentObj));
    EXPECT_TRUE(profile_->TutorialComplete);
    const auto* pulse = profile_->CreateButton->getComponent<engine::ScaleTweener>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->enabled());

    tap("Flag_de");
    EXPECT_TRUE(outlined(2));
    EXPECT_FALSE(outlined(14));
    // Every cell shows its own flag.
    for (std::size_t i = 0; i < profile_->FlagOutlines.size(); ++i) {
        // The outline sits inside its cell, whose first child is the flag picture. The index of
        // the outline is what gets saved as "Flag", so both lists must keep the same order or the
        // saved number would stand for another flag.
        const engine::Entity* cell = profile_->FlagOutlines[i]->entity().parent();
        EXPECT_EQ(cell->child(0)->getComponent<engine::UiImage>()->sprite, profile_->AllFlags[i]);
    }

    tap("CreateButton");
    EXPECT_EQ(prefs_.getString("Name", ""), "ann");
    EXPECT_EQ(prefs_.getInt("Year", 0), 2001);
    EXPECT_EQ(prefs_.getInt("Flag", -1), 2);
    EXPECT_EQ(prefs_.getInt("Rank", 0), 67);
    EXPECT_TRUE(ProfileScript::ProfileSaved());
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(ProfilePanelTest, ANameWithoutAYearShakesTheYearAndSavesNothing) {
    // A panel whose guide has already run, so the year can stay untouched.
    profile_->TutorialComplete = true;
    open();
    EXPECT_FALSE(profile_->Panel->activeSelf());
    typeName("bo");
    // The resting place is read after typing and just before the tap, so that any difference
    // afterwards comes from the shake.
    const engine::Vector2 home = profile_->yearParent->anchoredPosition();
    tap("CreateButton");
    EXPECT_NE(profile_->yearParent->anchoredPosition(), home);
    EXPECT_FALSE(prefs_.hasKey("Name"));
    EXPECT_FALSE(ProfileScript::ProfileSaved());
    EXPECT_TRUE(panel().activeSelf());
    // Four steps after the tap the row is still off its place; 180 more let the shake run out, and
    // it must end exactly where it began.
    step(180);
    EXPECT_EQ(profile_->yearParent->anchoredPosition(), home);
}

} // namespace
