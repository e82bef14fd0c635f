/*
 * Drives the character selection screen through a hand-wired scene: turning, dragging, button
 * choice, poses, buying, selecting and the one-off try. The fixture fills the shared economy with
 * ten records, and start() then builds models, buttons, price text and shop and runs one frame
 * before a test touches the screen. Tests call the screen's handlers directly and read the outcome
 * from the economy records, the coin preference, the buttons' active state and the log. The try
 * state is static on the screen class and so outlives a single screen, which is why the order
 * between setting it and calling start() matters.
 */
#include "game/menu/CharacterSelectionScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/menu/M_ShopManager.h"
#include "game/scenes/characters/DriverFigure.h"
#include "support/DataFixture.h"
#include "support/ScopedEconomy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

using game::CharacterSelectionScreen;

namespace {

// Used for both the records and the models, because the carousel index addresses the two alike.
constexpr int kDrivers = 10;

class CharacterSelectionScreenTest : public testing_support::DataFixture {
protected:
    // Holds the economy that GameEconomy::shared() hands out during a test. SetUp fills it through
    // get(), while the helpers below read it back through shared().
    testing_support::ScopedEconomy economy_;

    void SetUp() override {
        DataFixture::SetUp();
        // The module has to exist before a screen is built. The drag test scripts its mouse
        // movement through this same instance.
        input_ = &eng().addModule<engine::Input>();
        game::GameEconomy& e = economy_.get();
        // Ids count from one while places count from zero, so record 4 has id 5. The price of 1000
        // times the index lets a price text identify its driver: "9000" can only be the last one.
        for (int i = 0; i < kDrivers; ++i) {
            game::Character& c = e.characters.emplace_back();
            c.id = i + 1;
            c.Character_Name = "Driver" + std::to_string(i);
            c.Coins_To_Buy = 1000 * i;
        }
        // One owned and seated driver is the starting point, so equippedCount() begins at 1 and a
        // wrong second seat shows up as 2.
        e.characters[0].unlocked = true;
        e.characters[0].equipped = true;
    }
    // The screen over ten drivers standing one metre apart, model i at carousel place i.
    CharacterSelectionScreen& start(int coins = 0) {
        // The balance is stored before the screen exists, so its first frame already finds it.
        prefs().setInt(game::M_StaticPrefStrings::No_of_Coins, coins);
        engine::Entity& stage = scene().createObject("Stage");
        engine::Entity& screenGo = scene().createObject("Screen");
        auto& screen = screenGo.addComponent<CharacterSelectionScreen>();
        // At the start the place in the list, the driver number and the x coordinate agree. A test
        // can therefore tell a model that has changed place from one that has also moved in space.
        for (int i = 0; i < kDrivers; ++i) {
            engine::Entity& model = game::DriverFigure::build(stage, "Driver" + std::to_string(i), i);
            model.transform().setLocalPosition({static_cast<float>(i), 0, 0});
            screen._characters.emplace_back(&model);
            screen.anims.emplace_back(model.getComponent<engine::Animator>());
        }
        // The map is overwritten by a later start(), so shownButtons() reports on the newest
        // screen even when a test builds several.
        for (const char* name : {"Next", "Select", "Buy", "TryOnce"}) {
            buttons_[name] = &screenGo.createChild(name);
        }
        screen.nextbtn = buttons_["Next"];
        screen.selectbtn = buttons_["Select"];
        screen.buybtn = buttons_["Buy"];
        screen._tryOncebtn = buttons_["TryOnce"];
        price_ = &screenGo.createChild("Price").addComponent<engine::Text>();
        screen._txt_character_charges = price_;
        shop_ = &scene().createObject("Shop").addComponent<game::M_ShopManager>();
        screen._shopManager = shop_;
        // The references were filled in after the component was added, so the frame comes last and
        // the screen's first update finds them wired.
        step();
        return screen;
    }

    // Joins the names of the active buttons in a fixed order with single spaces, for example "Buy
    // TryOnce". One string comparison thus checks the hidden buttons as well as the shown ones.
    std::string shownButtons() {
        std::string out;
        for (const char* name : {"Next", "Select", "Buy", "TryOnce"}) {
            if (buttons_[name]->activeSelf()) {
                out += out.empty() ? name : std::string(" ") + name;
            }
        }
        return out;
    }

    // Looks the record up afresh on each call and does not check the range, so i must be 0 to 9.
    game::Character& character(int i) { return game::GameEconomy::shared().characters[i]; }
    // Counting catches what a look at a single record misses: a seat given to the new driver
    // without being taken from the old one.
    int equippedCount() {
        int n = 0;
        for (const auto& c : game::GameEconomy::shared().characters) {
            n += c.equipped ? 1 : 0;
        }
        return n;
    }

    // None of these pointers own their target. They are null until SetUp or start() sets them.
    engine::Input* input_ = nullptr;
    std::map<std::string, engine::Entity*> buttons_;
    engine::Text* price_ = nullptr;
    game::M_ShopManager* shop_ = nullptr;
};

TEST_F(CharacterSelectionScreenTest, TheCarouselWrapsBothWays) {
    // start index, turns (+1 Right, -1 Left), index in front afterwards
    const struct {
        int from;
        int turns;
        int front;
    } cases[] = {{0, -1, 9}, {9, +1, 0}, {0, +1, 1}, {9, -1, 8}, {3, -10, 3}, {7, +13, 0}};
    // Ten turns left from 3 run the full circle back to 3, and thirteen turns right from 7 give
    // 20, which is 0 modulo ten.
    for (const auto& c : cases) {
        CharacterSelectionScreen& screen = start();
        // Only the number is set here and the models keep their order, so this test reads just the
        // index and the price.
        screen.index = c.from;
        for (int i = 0; i < std::abs(c.turns); ++i) {
            c.turns > 0 ? screen.Right() : screen.Left();
        }
        EXPECT_EQ(screen.index, c.front) << c.from << " turned " << c.turns;
        EXPECT_EQ(price_->text(), std::to_string(1000 * c.front));
        // The old screen is removed and a frame run before the next case builds its own, so the
        // two do not act side by side.
        engine::destroy(&screen.entity());
        step();
    }
}

TEST_F(CharacterSelectionScreenTest, TurningMovesEveryModelOnePlaceAndJumpsTheSeam) {
    CharacterSelectionScreen& screen = start();
    // A left turn raises a model's place by one and sends place 9 to 0. Driver9 still stands at x
    // 9 right after the call, because it walks to the front.
    screen.Left();
    // The last model comes round to the front; the one crossing from place 5 to 6 is there at once.
    EXPECT_EQ(screen._characters[0]->name(), "Driver9");
    EXPECT_EQ(screen._characters[6]->name(), "Driver5");
    EXPECT_FLOAT_EQ(screen._characters[6]->transform().localPosition().x, 6.0f);
    EXPECT_FLOAT_EQ(screen._characters[0]->transform().localPosition().x, 9.0f) << "walks, not jumps";
    // By 0.6 seconds the walks are over and place and x coordinate agree again.
    simulate(0.6);
    for (int p = 0; p < kDrivers; ++p) {
        EXPECT_FLOAT_EQ(screen._characters[p]->transform().localPosition().x, static_cast<float>(p)) << p;
    }

    // The way back mirrors the first turn. Driver5 crosses from place 6 to 5 and jumps, while
    // Driver9 leaves the front for place 9 and still stands at x 0.
    screen.Right();
    EXPECT_EQ(screen._characters[0]->name(), "Driver0");
    EXPECT_EQ(screen._characters[5]->name(), "Driver5");
    EXPECT_FLOAT_EQ(screen._characters[5]->transform().localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(screen._characters[9]->transform().localPosition().x, 0.0f) << "walks, not jumps";
}

TEST_F(CharacterSelectionScreenTest, ADragTurnsOnceAfterSixFramesOneWay) {
    CharacterSelectionScreen& screen = start();
    engine::ScriptedInput& s = input_->script();
    // The pointer rests at its starting point for two frames, so the jump to x 100 is not counted
    // as part of the drag.
    s.mouseMove({100, 300});
    step(2);
    screen.Draging(true);
    // The first move is queued without a wait and the others one wait apart, which takes the
    // pointer from 120 to 340 in steps of 20, always to the right.
    for (int i = 1; i <= 12; ++i) {
        (i == 1 ? s : s.wait()).mouseMove({100.0f + 20.0f * i, 300});
    }
    step(5);
    EXPECT_EQ(screen.index, 0) << "five frames of movement are not enough";
    step(1);
    EXPECT_EQ(screen.index, 9) << "dragging right brings the last driver to the front";
    // Six more frames the same way would be enough for a second turn if the count went on, but the
    // first turn has already ended the drag.
    step(6);
    EXPECT_EQ(screen.index, 9) << "one drag turns at most once";
    EXPECT_TRUE(logContains("Left"));
    EXPECT_FALSE(screen._IsDraging);
}

TEST_F(CharacterSelectionScreenTest, ButtonsFollowTheDriverInFront) {
    // unlocked, equipped, being tried → buttons shown
    const struct {
        bool unlocked;
        bool equipped;
        bool tried;
        const char* shown;
    } cases[] = {
        {true, true, false, "Next"},
        {true, false, false, "Select"},
        {false, false, false, "Buy TryOnce"},
        {false, true, true, "Select TryOnce"},
    };
    for (const auto& c : cases) {
        CharacterSelectionScreen& screen = start();
        character(4).unlocked = c.unlocked;
        character(4).equipped = c.equipped;
        // The try is set after start(), because the first frame of a new screen clears it. It
        // counts for driver 4 alone, the one whose number is stored beside it.
        CharacterSelectionScreen::TryOnce_CharacterSelection = c.tried;
        CharacterSelectionScreen::Tryonce_character = 4;
        // Writing the index refreshes nothing by itself; the call to CharacterSetting brings the
        // buttons up to date.
        screen.index = 4;
        screen.CharacterSetting();
        EXPECT_EQ(shownButtons(), c.shown) << c.unlocked << c.equipped << c.tried;
        engine::destroy(&screen.entity());
        step();
    }
}

TEST_F(CharacterSelectionScreenTest, EachShowingStrikesTheNextPose) {
    CharacterSelectionScreen& screen = start();
    // The first frame has already struck a pose, so the list begins with it. Three more showings
    // then go through the three poses and back to the first.
    std::string poses = screen.anims[0]->currentStateName();
    for (int i = 0; i < 3; ++i) {
        screen.CharacterSetting();
        poses += " " + screen.anims[0]->currentStateName();
    }
    EXPECT_EQ(poses, "anim1 anim2 anim3 anim1");
    simulate(2.5);
    EXPECT_EQ(screen.anims[0]->currentStateName(), "idle") << "a pose falls back to the idle";

    // Neighbouring models get different poses: index 4 leaves remainder 1 when divided by three
    // and shows the second pose, index 9 leaves 0 and shows the first.
    screen.CallAnim();
    EXPECT_EQ(screen.anims[4]->currentStateName(), "anim2");
    EXPECT_EQ(screen.anims[9]->currentStateName(), "anim1");
}

TEST_F(CharacterSelectionScreenTest, BuyingTheDriverInFrontUnlocksItAndOffersSelect) {
    // 2500 coins pay for driver 2 at 2000 and leave 500, too few for driver 3 at 3000, so one
    // balance covers both the purchase and the refusal.
    CharacterSelectionScreen& screen = start(2500);
    screen.Right();
    screen.Right();
    screen.OnBuyCharacter();
    EXPECT_TRUE(character(2).unlocked);
    EXPECT_EQ(prefs().getInt(game::M_StaticPrefStrings::No_of_Coins), 500);
    EXPECT_EQ(shownButtons(), "Select");

    screen.Right();
    screen.OnBuyCharacter();
    EXPECT_FALSE(character(3).unlocked);
    EXPECT_TRUE(logContains("Not Enough Coins"));
    EXPECT_EQ(prefs().getInt(game::M_StaticPrefStrings::No_of_Coins), 500);

    // Back at driver 2, selecting moves the seat away from driver 0. Buying alone did not, which
    // is why the button still read "Select".
    screen.Left();
    screen.OnSelectCharacter();
    EXPECT_TRUE(character(2).equipped);
    EXPECT_EQ(equippedCount(), 1);
    EXPECT_EQ(shownButtons(), "Next");
}

TEST_F(CharacterSelectionScreenTest, SelectingALockedDriverKeepsTheSeatUnlessItIsBeingTried) {
    CharacterSelectionScreen& screen = start();
    // Driver 6 is locked and no try is running, so this selection must leave the records as they
    // are.
    screen.index = 6;
    screen.OnSelectCharacter();
    EXPECT_TRUE(character(0).equipped) << "the owned driver keeps the seat";
    EXPECT_EQ(equippedCount(), 1);

    // The try takes the seat from driver 0 at once, yet "Select" stays on offer until the player
    // confirms with it.
    screen.TryOnceSuccess();
    EXPECT_TRUE(CharacterSelectionScreen::TryOnce_CharacterSelection);
    EXPECT_EQ(CharacterSelectionScreen::Tryonce_character, 6);
    EXPECT_TRUE(character(6).equipped);
    EXPECT_EQ(equippedCount(), 1);
    EXPECT_EQ(shownButtons(), "Select TryOnce");

    screen.OnSelectCharacter();
    EXPECT_TRUE(character(6).equipped);
    EXPECT_EQ(equippedCount(), 1);
    EXPECT_EQ(shownButtons(), "Next");
}

TEST_F(CharacterSelectionScreenTest, ANewVisitEndsTheTryAndGivesTheSeatBack) {
    // Stands for a try left over from an earlier visit. It has to be in place before start(),
    // whose first frame ends it and seats driver 0, the only unlocked one.
    CharacterSelectionScreen::TryOnce_CharacterSelection = true;
    character(0).equipped = false;
    character(6).equipped = true;
    start();
    EXPECT_FALSE(CharacterSelectionScreen::TryOnce_CharacterSelection);
    EXPECT_FALSE(character(6).equipped);
    EXPECT_TRUE(character(0).equipped);
    EXPECT_EQ(CharacterSelectionScreen::_instance.get()->index, 0);
}

TEST_F(CharacterSelectionScreenTest, TryOnceWithoutAdsOrRewardsDoesNothing) {
    CharacterSelectionScreen& screen = start();
    screen.index = 5;
    // Both ways in are called, the request and the reward callback, and neither may start a try
    // here.
    screen.TryOnce();
    screen.RewardedVideoComplete();
    EXPECT_FALSE(CharacterSelectionScreen::TryOnce_CharacterSelection);
    EXPECT_FALSE(character(5).equipped);
}

} // namespace
