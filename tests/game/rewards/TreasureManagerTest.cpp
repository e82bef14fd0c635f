/*
 * Plays the life of a treasure chest: a finished level puts it in a free slot, a tap moves it to
 * the main slot, and it opens over time, even while the game is closed. Slots, main slot and times
 * are kept in the preferences, so a restart is played by quitting, moving the test clock and
 * launching again on the same store. The level number and the once-per-run flag are static and
 * outlive a manager. Tests looping over cases therefore destroy the manager, step and reset the
 * class state before the next launch.
 */
#include "game/rewards/TreasureManager.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rewards/TreasureChest.h"
#include "game/rewards/TreasureTutorial.h"
#include "support/TreasureFixture.h"

#include <gtest/gtest.h>

namespace {

using game::TreasureManager;

class TreasureManagerTest : public testing_support::TreasureFixture {
protected:
    // A chest of `kind` in slot `slot`, as the stores hold it after an earlier run.
    void stored(int slot, int kind) {
        prefs_.setInt(TreasureManager::slotKey(slot), 1);
        prefs_.setInt(TreasureManager::slotTreasureKey(slot), kind);
    }
    std::string slotText(int slot) { return text(manager().TreasureTimeTxt[static_cast<std::size_t>(slot)]); }
};

TEST_F(TreasureManagerTest, ALevelGivesItsChestToTheFirstEmptySlotOncePerRun) {
    struct Case {
        const char* name;
        int level;
        int filledBefore; // slots already holding a chest
        int kind;
        int slot; // -1: none given
        const char* label;
    };
    const Case cases[] = {
        {"level 1 gives a Common chest showing 3 s", 1, 0, 1, 0, "00:00:03"},
        {"level 5 gives an Epic chest", 5, 0, 3, 0, "08:00:00"},
        {"the next free slot", 2, 1, 3, 1, "08:00:00"},
        {"every slot full gives nothing", 2, 3, 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the slots of the previous case; the object stays the same and only its contents
        // change.
        prefs_ = engine::MemoryPreferences();
        for (int i = 0; i < c.filledBefore; ++i) {
            stored(i, 2);
        }
        game::GameManagerScript::_currLevelSelected = c.level;
        launch();
        manager().assignTreasure();
        // Must change nothing: with slots still free, a second chest would turn up in the next one
        // and break the expectations below.
        manager().assignTreasure(); // a second completion in the same run
        for (int i = 0; i < TreasureManager::kSlots; ++i) {
            const bool given = i == c.slot;
            // The given slot holds the new kind, slots filled beforehand keep their Rare chest,
            // and the rest stay 0. The manager's own list and the store must agree on this.
            const int expected = given ? c.kind : (i < c.filledBefore ? 2 : 0);
            EXPECT_EQ(manager().slotKinds()[static_cast<std::size_t>(i)], expected) << "slot " << i;
            EXPECT_EQ(pref(TreasureManager::slotTreasureKey(i)), expected) << "slot " << i;
            if (given) {
                EXPECT_EQ(slotText(i), c.label);
            }
        }
        engine::destroy(&manager().entity());
        step();
        // Clears the static once-per-run flag, without which the next case would be given no
        // chest.
        TreasureManager::resetClassState();
    }
}

TEST_F(TreasureManagerTest, TheFirstChestOpensInFourSecondsAndASecondSlotWaits) {
    launch();
    manager().assignTreasure();
    game::GameManagerScript::_currLevelSelected = 2;
    // Stands in for the start of a new run, so that a second chest may be given.
    TreasureManager::treasureAssigned = false;
    manager().assignTreasure(); // an Epic chest in slot 1
    // Back to level 1 before the panel opens, so the Common chest is opened on the level that gave
    // it.
    game::GameManagerScript::_currLevelSelected = 1;
    manager().showTreasurePanel();
    step();
    ASSERT_TRUE(tap("TreasurePanel", "Slot0"));
    // "MainSlot" and "Opening" are set and slot 0 is free again: the chest has moved, it was not
    // copied.
    EXPECT_EQ(pref("MainSlot"), 1);
    EXPECT_EQ(pref("Opening"), 1);
    EXPECT_EQ(slotText(0), "EMPTY");
    // The other chest stays where it is while one opens.
    ASSERT_TRUE(tap("TreasurePanel", "Slot1"));
    EXPECT_EQ(manager().slotKinds()[1], 3);
    EXPECT_EQ(pref("Slot1"), 1);
    EXPECT_EQ(pref("MainSlotTreasure"), 1);
    // The level-1 chest rings no reminder.
    EXPECT_TRUE(engine::Notifications::current().pending().empty());
    // The opening lasts 4 s although the slot label promised 3. After 3.0 s one second is left,
    // and after 4.2 s the chest can be claimed.
    simulate(3.0);
    EXPECT_FALSE(manager().readyToClaim());
    EXPECT_EQ(text(manager().TimeUI), "00:00:01");
    simulate(1.2);
    EXPECT_TRUE(manager().readyToClaim());
    EXPECT_TRUE(shown("RevealButton"));
}

TEST_F(TreasureManagerTest, AnOpeningIsStoredAtOnceAndItsReminderRingsWhenTheChestIsReady) {
    stored(0, 2);
    launch();
    manager().showTreasurePanel();
    step();
    ASSERT_TRUE(tap("TreasurePanel", "Slot0"));
    // Read straight after the tap, with no quit or pause between, so the times must have been
    // written when the opening began.
    const auto saved = engine::DateTime::parseRoundTrip(prefs_.getString(TreasureManager::LastRewardTime));
    const auto end = engine::DateTime::parseRoundTrip(prefs_.getString(TreasureManager::RewardTimeKey));
    ASSERT_TRUE(saved && end);
    EXPECT_NEAR((*end - *saved).totalHours(), 2.0, 1e-3);
    const auto& pending = engine::Notifications::current().pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].channel, "reminder_channel1");
    EXPECT_EQ(pending[0].title, "Your Rare chest is open!");
    // The reminder is due when the chest is: two hours from now for a Rare one, within 0.001 h, or
    // 3.6 s.
    EXPECT_NEAR((pending[0].at - clock_.now()).totalHours(), 2.0, 1e-3);
}

TEST_F(TreasureManagerTest, DaysOfAnOpeningTimeAreNotShownButStillCount) {
    game::TreasureChest& epic = game::TreasureContent::shared().chests[2];
    epic.days = 1;
    epic.hours = 2;
    // OpeningTime is derived from the separate fields and does not follow them by itself, so it is
    // computed again after the change.
    epic.OpeningTime = epic.computeOpeningTime();
    stored(0, 3);
    game::GameManagerScript::_currLevelSelected = 4;
    launch();
    // The label leaves the day out and shows 2 h, while the countdown below runs the full 24 + 2 =
    // 26 h.
    EXPECT_EQ(slotText(0), "02:00:00");
    manager().showTreasurePanel();
    step();
    ASSERT_TRUE(tap("TreasurePanel", "Slot0"));
    EXPECT_NEAR(manager().remaining().totalHours(), 26.0, 1e-3);
}

// Quit during a 2-h opening, 10 s in; the clock then reads `away` hours later (negative: set back).
TEST_F(TreasureManagerTest, AnOpeningChestIsRebuiltAfterARestartAndAClockSetBackGivesNoTimeBack) {
    struct Case {
        const char* name;
        double away;
        const char* storedTime; // null: as the game stored it
        bool ready;
        double hoursLeft;
    };
    const Case cases[] = {
        {"back after the opening time", 3.0, nullptr, true, 0.0},
        {"back after an hour", 1.0, nullptr, false, 1.0 - 10.0 / 3600.0},
        {"clock set back five hours", -5.0, nullptr, false, 2.0 - 10.0 / 3600.0},
        {"unreadable stored time", 1.0, "yesterday-ish", false, 2.0},
    };
    game::GameManagerScript::_currLevelSelected = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_ = engine::MemoryPreferences();
        // Set anew for each case, because the previous one moved the clock.
        clock_.set(*engine::DateTime::fromParts(2026, 5, 10, 9, 0, 0));
        stored(0, 2);
        launch();
        manager().moveToMainSlot(0);
        live(10.0);
        eng().applicationQuit();
        if (c.storedTime) {
            // Written after the quit, so nothing the game saves while quitting can replace it.
            prefs_.setString(TreasureManager::LastRewardTime, c.storedTime);
        }
        clock_.advance(c.away * 3600.0);
        relaunch();
        EXPECT_EQ(manager().readyToClaim(), c.ready);
        // The tolerance of 0.002 h is 7.2 s, less than the 10 s played, so a chest that forgot
        // those seconds would fail.
        EXPECT_NEAR(manager().remaining().totalHours(), c.hoursLeft, 2e-3);
        EXPECT_EQ(manager().mainSlotKind(), 2);
        engine::destroy(&manager().entity());
        step();
        TreasureManager::resetClassState();
    }
}

// The same rule without a restart: the manager stays alive and compares the clock across a pause.
// A day back leaves the remaining time as it was, and three hours on exceed the two-hour opening
// and finish it.
TEST_F(TreasureManagerTest, AClockChangedInTheBackgroundMayOnlyBringTheChestForward) {
    struct Case {
        const char* name;
        double hours;
        bool ready;
        double hoursLeft;
    };
    const Case cases[] = {
        {"set back a day", -24.0, false, 2.0 - 5.0 / 3600.0},
        {"moved on three hours", 3.0, true, 0.0},
    };
    game::GameManagerScript::_currLevelSelected = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs_ = engine::MemoryPreferences();
        stored(0, 2);
        launch();
        manager().moveToMainSlot(0);
        live(5.0);
        eng().applicationPause(true);
        // Moved between pause and resume, so the game runs no frame while the clock changes.
        clock_.advance(c.hours * 3600.0);
        eng().applicationPause(false);
        step();
        EXPECT_EQ(manager().readyToClaim(), c.ready);
        EXPECT_NEAR(manager().remaining().totalHours(), c.hoursLeft, 2e-3);
        engine::destroy(&manager().entity());
        step();
        TreasureManager::resetClassState();
    }
}

TEST_F(TreasureManagerTest, TheAwardPopupNamesTheChestAndFullSlotsAreToldAndClosedByTap) {
    struct Case {
        int level;
        const char* text;
    };
    for (const Case& c : {Case{1, "Common Chest Rewarded"}, Case{7, "Epic Chest Rewarded"}}) {
        SCOPED_TRACE(c.text);
        prefs_ = engine::MemoryPreferences();
        // Slots 1 and 2 are taken and slot 0 is free, so the chest given below fills the last
        // place. That is what makes the "all slots" panel follow the award popup.
        stored(1, 2);
        stored(2, 2);
        game::GameManagerScript::_currLevelSelected = c.level;
        launch();
        manager().assignTreasure();
        manager().ShowTreasureRewardedPanel();
        step();
        EXPECT_EQ(text(manager().TreasureRewardedText), c.text);
        EXPECT_TRUE(tap("TreasureRewardedPanel", "Ok"));
        EXPECT_FALSE(shown("TreasureRewardedPanel"));
        // The second panel comes up by itself, within 2.1 s of closing the first.
        simulate(2.1);
        ASSERT_TRUE(shown("AllSlotsOccupiedPanel"));
        EXPECT_TRUE(tap("AllSlotsOccupiedPanel", "Ok"));
        EXPECT_FALSE(shown("AllSlotsOccupiedPanel"));
        // A chest of a given kind with no room goes nowhere: no slot -1.
        manager().assignTreasure(2);
        EXPECT_EQ(manager().ReturnEmptySlot(), -1);
        engine::destroy(&manager().entity());
        step();
        TreasureManager::resetClassState();
    }
}

TEST_F(TreasureManagerTest, TheChestsPanelClosesByItsButton) {
    launch();
    manager().showTreasurePanel();
    step();
    ASSERT_TRUE(shown("TreasurePanel"));
    EXPECT_TRUE(tap("TreasurePanel", "CloseBtn"));
    EXPECT_FALSE(shown("TreasurePanel"));
}

TEST_F(TreasureManagerTest, QuittingAtTutorialPartTwoKeepsTheTutorialForTheRestOfTheChest) {
    launch();
    manager().assignTreasure();
    manager().tutorial->showOnePart();
    manager().showTreasurePanel();
    // Five seconds bring the tutorial to its second part, the one that asks for a tap on the
    // chest.
    simulate(5.0);
    EXPECT_TRUE(shown("Part2"));
    EXPECT_TRUE(tap("TreasurePanel", "Slot0"));
    simulate(1.5);
    EXPECT_TRUE(shown("Part3"));
    // About 2.5 s of the 4 s opening are left, and the started second is shown as a whole one.
    EXPECT_EQ(text(manager().tutorial->RemainingText), "00:00:03");
    eng().applicationQuit();
    relaunch();
    // Still 0 after the quit: the tutorial is not marked as done halfway through, so it can go on
    // after the relaunch.
    EXPECT_EQ(pref(game::TreasureTutorial::kKey), 0);
    // Relaunched in the menu after level 1: the restored chest still finishes the tutorial.
    manager().showTreasurePanel();
    simulate(5.0);
    EXPECT_TRUE(manager().readyToClaim());
    EXPECT_TRUE(shown("Part4"));
}

TEST_F(TreasureManagerTest, AReminderScheduledBeforeAQuitShowsAtTheNextLaunchOnceDue) {
    stored(0, 2);
    game::GameManagerScript::_currLevelSelected = 3;
    launch();
    manager().moveToMainSlot(0);
    eng().applicationQuit();
    // Three hours pass with the game closed, one more than the Rare chest needs, so both the
    // reminder and the chest are due at the launch.
    clock_.advance(3.0 * 3600.0);
    relaunch();
    simulate(1.2);
    EXPECT_TRUE(shown("ReminderToast"));
    EXPECT_EQ(text(manager().ReminderToastText), "Your Rare chest is open!");
    // Showing the toast uses the reminder up, so it cannot appear again at a later launch.
    EXPECT_TRUE(engine::Notifications::current().pending().empty());
    EXPECT_TRUE(manager().readyToClaim());
    simulate(4.5);
    EXPECT_FALSE(shown("ReminderToast"));
}

} // namespace
