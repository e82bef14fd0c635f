/*
 * Opens the garage and tests its unlock banner: first the wording, then the flight of the banners.
 * The texts are set by a direct call, while the flight is started and undone by showing and hiding
 * the canvas. Positions are compared with the targets in endPositions and with those recorded
 * before the first showing.
 */
#include "game/ui/CarUnlockAnimation.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/menu/DollyviewHandler.h"
#include "support/GarageFixture.h"

#include <gtest/gtest.h>

namespace {

using game::CarUnlockAnimation;

class CarUnlockAnimationTest : public testing_support::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The garage is opened before its view and banner are looked up; both pointers only borrow
        // what the garage holds.
        open();
        view = garage->_dollyView.get();
        banner = view->CarUnlockAnimation.get();
    }
    engine::UiRect& item(int i) const { return *banner->rightObjects[static_cast<std::size_t>(i)]; }
    std::string text(int i) const { return item(i).entity().getComponent<engine::Text>()->text(); }

    game::DollyviewHandler* view = nullptr;
    CarUnlockAnimation* banner = nullptr;
};

TEST_F(CarUnlockAnimationTest, SubtitleNamesTheCarOnlyForAnUnlock) {
    struct Case {
        bool unlocked;
        const char* subtitle;
    };
    for (const Case& c : {Case{true, "Car 2 Unlocked"}, Case{false, "New Car Selected"}}) {
        banner->textChanger(c.unlocked, "Car 2");
        // The heading is the same in both cases; only the subtitle depends on the flag.
        EXPECT_EQ(text(4), "CONGRATULATIONS!");
        EXPECT_EQ(text(5), c.subtitle);
    }
}

TEST_F(CarUnlockAnimationTest, BannersFlyInWaveByWaveAndJumpBackWhenHidden) {
    const engine::Vector2 start = item(4).anchoredPosition();
    ASSERT_GT(start.x, banner->endPositions[4].x + 1000.0f) << "banners wait off the right of the screen";
    const engine::Vector2 buttonStart = banner->LeftObject->anchoredPosition();
    view->UnlockUICanvas->setActive(true);
    // 0.9 s is long enough for the first wave to arrive and just short of the second wave's start
    // at 1 s.
    simulate(0.9);
    EXPECT_NEAR(item(0).anchoredPosition().x, banner->endPositions[0].x, 1.0f);
    EXPECT_EQ(item(4).anchoredPosition(), start) << "the second wave waits a second";
    simulate(3.8);
    EXPECT_NEAR(item(4).anchoredPosition().x, banner->endPositions[4].x, 1.0f);
    // The button shares the array with the banners: its target comes right after theirs, at index
    // kBanners.
    EXPECT_NEAR(banner->LeftObject->anchoredPosition().x,
                banner->endPositions[CarUnlockAnimation::kBanners].x, 1.0f);

    view->UnlockUICanvas->setActive(false);
    // No time passes after hiding, so the jump back is immediate, and it must restore the exact
    // start for the next showing.
    EXPECT_EQ(item(4).anchoredPosition(), start);
    EXPECT_EQ(banner->LeftObject->anchoredPosition(), buttonStart);
}

} // namespace
