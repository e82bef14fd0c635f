/*
 * Drives the two rating prompts through real taps: the popup that opens by itself after enough
 * returns to the main menu, and the star panel opened from a menu button. The fixture builds both
 * over a hidden menu panel, and trigger() shows that panel to count one return. State passes
 * between the steps through the preferences, where the trigger count and the "already answered"
 * flag live, so a test sets those first, then triggers, then taps. Results are read from panel
 * visibility, stored values and the captured log.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/ReleaseAddresses.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/PopUpCounter.h"
#include "game/rewards/Rating.h"
#include "game/rewards/SC_Manager.h"
#include "game/scenes/menu/RatingBuilder.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::ScreenTouch;

// The menu's rating prompts as the menu builds them, over a bare main menu panel, tapped by a finger.
class RatingPromptsTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        // The store is installed before the base set-up, so whatever that starts already sees it.
        // It is a member of this fixture, so TearDown() must unset it, and does so after the base
        // tear-down, while objects being destroyed can still reach it.
        engine::Preferences::setCurrent(&prefs_);
        UiFixture::SetUp();
        eng().addModule<engine::Input>();
        // Thirty entries, the same count completeLevels() loops over; a shorter table would be
        // indexed past its end there.
        economy_.get().level_details.resize(30);
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "_Canvas");
        engine::UiBuilder panel = canvas.child("MainMenu");
        panel.stretch();
        panel.child("BottomRow").anchors({0, 0}, {1, 0}).pivot({0.5f, 0}).size({0, 140});
        // Hidden until trigger() shows it, so that the showing of the panel is under the test's
        // control.
        panel.go().setActive(false);
        engine::Entity& holder = scene().createObject("Menu");
        auto& menu = holder.addComponent<game::M_MenuController>();
        // The controller is here for its _MenuPanel link, which the builder is handed; disabled,
        // it does not run as a live menu.
        menu.setEnabled(false);
        menu._MenuPanel = &panel.go();
        // Also supplies the "RateBtn" that a test later taps under the menu panel, since nothing
        // above creates one.
        game::RatingBuilder::build(scene(), canvas, menu);
        menuPanel_ = &panel.go();
        step();
    }
    void TearDown() override {
        UiFixture::TearDown();
        engine::Preferences::setCurrent(nullptr);
    }

    // The Arcade levels 1..n completed, so n + 1 are open.
    void completeLevels(int n) {
        for (int i = 0; i < 30; ++i) {
            economy_.get().level_details[static_cast<std::size_t>(i)].completed = i < n;
        }
    }
    // The main menu shows once more: one trigger.
    void trigger() {
        // Hiding first makes the next line a real change from hidden to shown, even when the panel
        // was already up.
        menuPanel_->setActive(false);
        menuPanel_->setActive(true);
        step(2);
    }
    game::SC_Manager& manager() { return *game::SC_Manager::SC_Instance; }
    bool popupShown() { return ScreenTouch::shown(manager().RPU_Root); }
    void tap(const engine::Entity* under, const std::string& name) {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(ScreenTouch::tap(ScreenTouch::buttonNamed(under, name), 1)) << name;
        step(3);
    }

    engine::MemoryPreferences prefs_;
    testing_support::ScopedEconomy economy_;
    engine::Entity* menuPanel_ = nullptr;
};

// The popup needs exactly three completed levels, that is LevelsUnlocked = 4. With the count
// missing, the triggers store 1, 2, 3 and the fourth opens the popup and resets the count to 0; a
// stored 7 opens it on the first trigger. With two or four levels completed the count is not even
// written.
TEST_F(RatingPromptsTest, EveryFourthTriggerWithFourLevelsOpenShowsThePopup) {
    struct Case {
        int completed;   // Arcade levels done in a row
        int storedCount; // -1: "PlayedLevelsCount" missing
        std::vector<int> counts;
        int shownOn; // trigger that opens the popup, 0 for none
    };
    for (const Case& c : {Case{3, -1, {1, 2, 3, 0}, 4}, Case{3, 7, {0}, 1}, Case{2, -1, {-1, -1, -1, -1}, 0},
                          Case{4, -1, {-1, -1, -1, -1}, 0}}) {
        // A fresh store per case, so counts from one case cannot leak into the next. It dies with
        // the loop body, which is why prefs_ is put back at the end of it.
        engine::MemoryPreferences prefs;
        engine::Preferences::setCurrent(&prefs);
        if (c.storedCount >= 0) {
            prefs.setInt("PlayedLevelsCount", c.storedCount);
        }
        completeLevels(c.completed);
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            trigger();
            EXPECT_EQ(prefs.getInt("LevelsUnlocked", 0), c.completed + 1);
            // -1 keeps a missing key apart from a stored 0, which is the value right after the
            // popup has opened.
            EXPECT_EQ(prefs.hasKey("PlayedLevelsCount") ? prefs.getInt("PlayedLevelsCount", 0) : -1,
                      c.counts[i])
                << c.completed << " trigger " << i + 1;
            EXPECT_EQ(popupShown(), static_cast<int>(i) + 1 == c.shownOn)
                << c.completed << " trigger " << i + 1;
        }
        // Closed by hand, not answered, so the next case starts with the popup hidden.
        manager().RPU_Root->setActive(false);
        engine::Preferences::setCurrent(&prefs_);
    }
}

TEST_F(RatingPromptsTest, DeclineClosesInRealTimeAndAnAnsweredPopupStaysAway) {
    completeLevels(3);
    // One trigger short of the popup: the next one makes it 4, opens the popup and leaves 0 in the
    // store.
    prefs_.setInt("PlayedLevelsCount", 3);
    trigger();
    ASSERT_TRUE(popupShown());
    // The world clock stands still, so a closing measured in scaled time would never finish.
    engine::Engine::current().time().setTimeScale(0.0f);
    tap(manager().RPU_Root.get(), "RPU_NotNowButton");
    // The answer is stored at once, while the popup is still closing; the locked button keeps a
    // second tap from answering again. Both buttons must be usable again once it has closed.
    EXPECT_FALSE(manager().RPU_NotNowButton->interactable);
    EXPECT_EQ(prefs_.getInt("isShowRateUs", 1), 0);
    simulate(1.1);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(manager().RPU_NotNowButton->interactable);
    EXPECT_TRUE(manager().RPU_RateButton->interactable);
    engine::Engine::current().time().setTimeScale(1.0f);
    for (int i = 0; i < 4; ++i) {
        trigger();
        EXPECT_FALSE(popupShown());
    }
    // Still 0 after four more triggers: once answered, the prompt no longer counts. Had it gone on
    // counting, the fourth would have opened it.
    EXPECT_EQ(prefs_.getInt("PlayedLevelsCount", -1), 0);
}

TEST_F(RatingPromptsTest, RateUsOpensTheStorePage) {
    completeLevels(3);
    prefs_.setInt("PlayedLevelsCount", 3);
    trigger();
    tap(manager().RPU_Root.get(), "RPU_RateButton");
    EXPECT_TRUE(logContains(std::string(game::ReleaseAddresses::kStorePage)));
    EXPECT_EQ(prefs_.getInt("isShowRateUs", 1), 0);
}

TEST_F(RatingPromptsTest, FourStarsThankAndThreeGiveTheFeedbackNotice) {
    const game::Rating& rating = *engine::Entity::find("RatingPrompt")->getComponent<game::Rating>();
    // Here the trigger serves to bring up the menu that holds "RateBtn".
    trigger();
    struct Case {
        int stars;
        bool thanks;
    };
    // The order matters for the star images: going from 5 to 1 proves that stars lit by an earlier
    // rating are switched off again.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}, Case{1, false}}) {
        tap(menuPanel_, "RateBtn");
        ASSERT_TRUE(ScreenTouch::shown(rating.enjoyingPanel));
        tap(rating.enjoyingPanel.get(), "Star" + std::to_string(c.stars));
        for (std::size_t i = 0; i < rating.star_Img.size(); ++i) {
            // With 3 stars, images 0 to 2 are on and the rest are off.
            EXPECT_EQ(rating.star_Img[i]->activeSelf(), static_cast<int>(i) < c.stars);
        }
        EXPECT_TRUE(logContains("\"event\":\"Rating Ingame : " + std::to_string(c.stars) + "\""));
        simulate(1.1);
        EXPECT_EQ(ScreenTouch::shown(rating.thankuPanel), c.thanks) << c.stars;
        EXPECT_EQ(ScreenTouch::shown(rating.feedpanel), !c.thanks) << c.stars;
        if (c.thanks) {
            // The thank-you panel waits for a button, and the two good ratings cover one each: 5
            // goes to the store, 4 declines. The feedback notice has no button here and must
            // vanish by itself within 1.1 s.
            tap(rating.thankuPanel.get(), c.stars == 5 ? "RateOnStore" : "NotNow");
            EXPECT_TRUE(logContains(c.stars == 5 ? "\"event\":\"Agrees To Rate On Store\""
                                                 : "\"event\":\"NOT Agrees To Rate On Store\""));
        } else {
            simulate(1.1);
        }
        EXPECT_FALSE(ScreenTouch::shown(rating.enjoyingPanel)) << c.stars;
        EXPECT_FALSE(ScreenTouch::shown(rating.thankuPanel)) << c.stars;
        EXPECT_FALSE(ScreenTouch::shown(rating.feedpanel)) << c.stars;
    }
    EXPECT_TRUE(logContains(std::string(game::ReleaseAddresses::kStorePage)));
}

} // namespace
