/*
 * Builds the level screen and checks it from structure to use: the configured fields, the thirty
 * level buttons, the mode cards, the ways back and the paging arrows. The screen starts on the
 * mode cards, and ArcadeMode() switches to the row of levels, so tests that measure or page the
 * row call it first. Buttons are either clicked directly, which tests their wiring alone, or
 * tapped through ScreenTouch, which goes by what is on the screen.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/autopilot/ScreenTouch.h"
#include "game/data/GameEconomy.h"
#include "game/level/LevelSetting.h"
#include "game/scenes/menu/ModeArt.h"
#include "support/LevelScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::LevelSetting;

class LevelScreenBuilderTest : public testing_support::LevelScreenFixture {};

TEST_F(LevelScreenBuilderTest, EveryConfiguredFieldIsSet) {
    build();
    struct Field {
        const char* name;
        // Each field has its own type, so a small function turns it into a plain yes or no, and
        // the name tells which one failed.
        std::function<bool(const LevelSetting&)> set;
    };
    const std::vector<Field> fields = {
        // name                     is set
        {"ModePanel", [](const LevelSetting& l) { return bool(l.ModePanel); }},
        {"LvlScreenPanel", [](const LevelSetting& l) { return bool(l.LvlScreenPanel); }},
        {"Lvls_Slider",
         [](const LevelSetting& l) { return bool(l.Lvls_Slider) && bool(l.Lvls_Slider->content); }},
        {"_levelsHolder", [](const LevelSetting& l) { return bool(l._levelsHolder); }},
        {"challengeMode_lockImg", [](const LevelSetting& l) { return bool(l.challengeMode_lockImg); }},
        {"RacingMode_lockImg", [](const LevelSetting& l) { return bool(l.RacingMode_lockImg); }},
        {"_Challenge_Mode_Panel", [](const LevelSetting& l) { return bool(l._Challenge_Mode_Panel); }},
        {"_Race_Mode_Panel", [](const LevelSetting& l) { return bool(l._Race_Mode_Panel); }},
        {"_gameEconomy", [](const LevelSetting& l) { return l._gameEconomy != nullptr; }},
    };
    for (const Field& f : fields) {
        EXPECT_TRUE(f.set(*levels_)) << f.name;
    }
    // Only the mode cards are open after building; the row and both mode panels wait for a choice.
    EXPECT_TRUE(levels_->ModePanel->activeSelf());
    EXPECT_FALSE(levels_->LvlScreenPanel->activeSelf());
    EXPECT_FALSE(levels_->_Race_Mode_Panel->activeSelf());
    EXPECT_FALSE(levels_->_Challenge_Mode_Panel->activeSelf());
}

// Thirty buttons named and labelled by their numbers, each laid out as the screen reads it.
TEST_F(LevelScreenBuilderTest, RowHoldsThirtyButtonsInLevelOrder) {
    build();
    // The sizes are asserted first because the loop below indexes all three lists with the same
    // number.
    ASSERT_EQ(levels_->_levels.size(), static_cast<std::size_t>(LevelSetting::kLevelsPerMode));
    ASSERT_EQ(levels_->_lst_txt_levels.size(), levels_->_levels.size());
    ASSERT_EQ(levels_->_buttonsShineImage.size(), levels_->_levels.size());
    // The order matters as well as the names: code reaches these children by position, as
    // kVideoChild and kShineChild do below.
    const char* layout[] = {"Highlight", "Number", "Lock", "Video", "Shine"};
    for (int level = 1; level <= LevelSetting::kLevelsPerMode; ++level) {
        const engine::Entity& b = button(level);
        // Levels count from 1 and the lists from 0, so level 1 is entry 0 and level 30 is entry
        // 29.
        const auto i = static_cast<std::size_t>(level - 1);
        EXPECT_EQ(b.name(), std::to_string(level));
        EXPECT_EQ(b.parent(), levels_->_levelsHolder.get());
        EXPECT_EQ(levels_->_lst_txt_levels[i]->text(), std::to_string(level));
        // Asserted, not just expected, so that child(c) below never asks for a child that isn't
        // there.
        ASSERT_EQ(b.childCount(), std::size(layout)) << level;
        for (std::size_t c = 0; c < std::size(layout); ++c) {
            EXPECT_EQ(b.child(c)->name(), layout[c]) << level;
        }
        EXPECT_NE(b.getComponent<engine::Button>(), nullptr);
        EXPECT_NE(b.child(LevelSetting::kVideoChild)->getComponent<engine::Button>(), nullptr);
        EXPECT_EQ(&levels_->_buttonsShineImage[i]->entity(), b.child(LevelSetting::kShineChild));
        EXPECT_FLOAT_EQ(levels_->_buttonsShineImage[i]->alpha(), 0.0f);
    }
    // Left to right in level order.
    levels_->ArcadeMode();
    step();
    engine::Vector2 first;
    engine::Vector2 second;
    ASSERT_TRUE(game::ScreenTouch::centreOf(&button(1), first));
    ASSERT_TRUE(game::ScreenTouch::centreOf(&button(2), second));
    EXPECT_LT(first.x, second.x);
    EXPECT_FLOAT_EQ(first.y, second.y);
}

TEST_F(LevelScreenBuilderTest, ModeCardsHavePaintedPictures) {
    build();
    for (const char* card : {"ArcadeMode", "RacingMode", "ChallengeMode"}) {
        const engine::Entity* c = levels_->ModePanel->findDescendant(card);
        ASSERT_NE(c, nullptr) << card;
        EXPECT_NE(c->getComponent<engine::Button>(), nullptr) << card;
        const auto* picture = c->findChild("Picture")->getComponent<engine::UiImage>();
        ASSERT_NE(picture->sprite, nullptr) << card;
        EXPECT_GT(picture->sprite->rect().width, 0.0f) << card;
    }
    // An unknown picture name gives null, so the null check on each card above can really fail.
    EXPECT_EQ(game::ModeArt::sprite("no such picture"), nullptr);
}

// Leaving the row for the shop puts the cards back, so coming back shows them alone; the row's back
// button does the same.
TEST_F(LevelScreenBuilderTest, ShopAndBackFromTheRowReturnToTheCards) {
    build();
    for (const char* name : {"ShopBtn", "BackBtn"}) {
        // Each pass opens the row again, because the button of the pass before closed it.
        levels_->ArcadeMode();
        ASSERT_TRUE(levels_->LvlScreenPanel->activeSelf());
        levels_->LvlScreenPanel->findDescendant(name)->getComponent<engine::Button>()->click();
        EXPECT_FALSE(levels_->LvlScreenPanel->activeSelf()) << name;
        EXPECT_TRUE(levels_->ModePanel->activeSelf()) << name;
    }
}

// The arrows page through the row about six levels at a time, as a finger taps them: the left arrow shows
// once the row has left its first page and the right arrow hides on the last.
TEST_F(LevelScreenBuilderTest, ArrowsPageThroughTheRow) {
    build();
    levels_->ArcadeMode();
    simulate(1.0);
    const engine::Entity* row = levels_->LvlScreenPanel.get();
    const engine::Button* next = game::ScreenTouch::buttonNamed(row, "NextPageBtn");
    const engine::Button* previous = game::ScreenTouch::buttonNamed(row, "PreviousPageBtn");
    ASSERT_TRUE(next && previous);
    // The holder moves left as the row pages right, so later pages have a more negative x.
    const auto contentX = [&] {
        return levels_->_levelsHolder->getComponent<engine::UiRect>()->anchoredPosition().x;
    };
    // Starts from the first page wherever opening the row had scrolled it to.
    levels_->Lvls_Slider->centerOn(*levels_->_levels.front()->getComponent<engine::UiRect>());
    simulate(0.5);
    EXPECT_FALSE(previous->entity().activeSelf()) << "nothing before the first page";
    struct Step {
        bool right;
        float x;
        bool previousShown;
        bool nextShown;
    };
    // Right, right, left: the two right taps land about 1630 units apart, and the left tap must
    // return to exactly the stop the first one reached. Both arrows show at every one of these
    // stops, since none is the first or last page.
    for (const Step st : {Step{true, -1627.764f, true, true}, Step{true, -3258.226f, true, true},
                          Step{false, -1627.764f, true, true}}) {
        ASSERT_TRUE(game::ScreenTouch::tap(st.right ? next : previous, 1));
        // The slide takes time, so the position is read a second after the tap.
        simulate(1.0);
        EXPECT_NEAR(contentX(), st.x, 1.0f);
        EXPECT_EQ(previous->entity().activeSelf(), st.previousShown);
        EXPECT_EQ(next->entity().activeSelf(), st.nextShown);
    }
    // More taps than may be needed. Their results are ignored because the arrow hides on the last
    // page and can no longer be tapped.
    for (int i = 0; i < 4; ++i) {
        game::ScreenTouch::tap(next, 1);
        simulate(1.0);
    }
    EXPECT_FALSE(next->entity().activeSelf()) << "nothing after the last page";
}

} // namespace
