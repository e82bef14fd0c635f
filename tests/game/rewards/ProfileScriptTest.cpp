/*
 * Checks the saving rules of the profile panel by calling its script directly, without taps or a
 * menu. Each panel is built switched off, given its name field, year label and their rects, and
 * then switched on, so the script starts with those references set. What it saves is read back
 * from the preferences.
 */
#include "game/rewards/ProfileScript.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRect.h"
#include "support/DataFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ProfileScript;

// The profile panel with its name field and year label, and no menu behind it.
class ProfileScriptTest : public testing_support::DataFixture {
protected:
    ProfileScript& build() {
        engine::Entity& panel = scene().createObject("ProfilePanel");
        panel.setActive(false);
        auto& profile = panel.addComponent<ProfileScript>();
        engine::Entity& name = panel.createChild("Name");
        auto& field = name.addComponent<engine::TextInput>();
        profile.PlayerName = &field;
        profile.PlayerNameParent = &name.addComponent<engine::UiRect>();
        engine::Entity& year = panel.createChild("Year");
        profile.YearText = &year.addComponent<engine::Text>();
        profile.yearParent = &year.addComponent<engine::UiRect>();
        panel.setActive(true);
        return profile;
    }
};

// The case that saves has to come last: the stored name stays in the preferences, and a panel
// built after it would hide itself at once.
TEST_F(ProfileScriptTest, SavesOnlyWithANameAndAChosenYear) {
    struct Case {
        const char* name;
        bool yearChosen;
        bool saved;
    };
    // name   year chosen  saved
    for (const Case c : {Case{"", false, false}, Case{"", true, false}, Case{"Ann", false, false},
                         Case{"Ann", true, true}}) {
        ProfileScript& profile = build();
        EXPECT_EQ(profile.YearText->text(), "----");
        profile.PlayerName->setText(c.name);
        if (c.yearChosen) {
            // An argument of 0 lowers the year and 1 raises it. From the start of 2000 one step
            // down gives the 1999 expected below, and it also counts as having chosen a year.
            profile.ChangeYear(0);
        }
        profile.SetProfileStats();
        EXPECT_EQ(ProfileScript::ProfileSaved(), c.saved) << c.name << " " << c.yearChosen;
        EXPECT_EQ(prefs().hasKey("Name"), c.saved);
        // A refused save leaves the panel up so that the player can go on; a successful one closes
        // it.
        EXPECT_EQ(profile.entity().activeSelf(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(prefs().getString("Name", ""), "Ann");
            EXPECT_EQ(prefs().getInt("Year", 0), 1999);
            EXPECT_EQ(prefs().getInt("Rank", 0), 67);
        }
    }
}

TEST_F(ProfileScriptTest, YearStaysInsideItsRange) {
    ProfileScript& profile = build();
    // The year is put right on each limit, and one more step outwards must leave it there. The
    // label still has to show the lower limit after the refused step.
    profile.CurentYear = profile.YearRangeMax;
    profile.ChangeYear(1);
    EXPECT_EQ(profile.CurentYear, profile.YearRangeMax);
    profile.CurentYear = profile.YearRangeMin;
    profile.ChangeYear(0);
    EXPECT_EQ(profile.CurentYear, profile.YearRangeMin);
    EXPECT_EQ(profile.YearText->text(), std::to_string(profile.YearRangeMin));
}

TEST_F(ProfileScriptTest, AnExistingProfileKeepsThePanelHidden) {
    prefs().setString("Name", "Ann");
    // build() switches the panel on as its last act, so finding it inactive means that the script
    // turned it off again on seeing the stored name.
    EXPECT_FALSE(build().entity().activeSelf());
}

} // namespace
