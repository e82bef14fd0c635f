/*
 * Tests the garage's car selection: hovering, selecting, equipping, buying, trying and sliding the
 * car holder. A tap updates the numbers, badges and buttons at once, but the shown car changes
 * only after a delay, so tests about the visible car let time pass first. Records, selected car
 * and try state are shared or static and outlive the screen; tests that need a special start
 * change them before open(). The fixture's records hold cars 0 and 1 as owned, with car 0
 * equipped, and cars 2 and 3 as locked.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/menu/DollyviewHandler.h"
#include "support/GarageFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::M_CarEconomy;

class M_CarEconomyTest : public testing_support::GarageFixture {
protected:
    /// Past the delay between a tap and the swap of the shown car.
    void afterSwap() { simulate(garage->_fl_car_show_delay + 0.05); }
    // Hovering has no flag on the button, so it is recognised by the sprite being the screen's
    // hover picture.
    bool hovered(int car) const {
        return garage->CarBtns[static_cast<std::size_t>(car)]->getComponent<engine::UiImage>()->sprite ==
               garage->HoverImg;
    }
};

TEST_F(M_CarEconomyTest, OpensOnTheEquippedCarWithItsBadgesAndBars) {
    open();
    EXPECT_EQ(M_CarEconomy::CurrentSelectedCar, 0);
    // The second number is the child index on the car button: 1 is the lock and 2 the equipped
    // mark.
    EXPECT_TRUE(badge(0, 2));
    EXPECT_FALSE(badge(1, 2));
    EXPECT_FALSE(badge(1, 1)) << "owned cars carry no lock";
    EXPECT_TRUE(badge(2, 1));
    EXPECT_TRUE(hovered(0));
    EXPECT_FALSE(hovered(1));
    EXPECT_FALSE(garage->go_btn_next->activeSelf());
}

TEST_F(M_CarEconomyTest, WithNoEquippedRecordOpensOnTheFirstCarWithoutBadge) {
    record(0).equipped = false;
    // A stale selection is left in the static field to show that opening replaces it with car 0
    // and does not keep the earlier value.
    M_CarEconomy::CurrentSelectedCar = 3;
    open();
    EXPECT_EQ(M_CarEconomy::CurrentSelectedCar, 0);
    for (int car = 0; car < 4; ++car) {
        EXPECT_FALSE(badge(car, 2)) << car;
    }
    EXPECT_TRUE(hovered(0));
}

TEST_F(M_CarEconomyTest, PerformanceBarsCountUpToTenTimesTheAttribute) {
    open();
    // The tap restarts the count, so one frame later the bar is still almost empty. After 1.1
    // seconds it has reached its final value.
    garage->OnCarBtnclick(0);
    step();
    EXPECT_NEAR(garage->img_CarMachanics[0]->fillAmount, 0.0f, 0.05f);
    simulate(1.1);
    // Texts show ten times the attribute with no needless decimals: 0.85 becomes "8.5" and a full
    // attribute "10". The bar's fill takes the attribute itself.
    const char* expected[] = {"8.5", "5.3", "2.5", "10"};
    for (int k = 0; k < M_CarEconomy::kBars; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_EQ(garage->txt_CarMachanics[i]->text(), expected[k]) << k;
        EXPECT_FLOAT_EQ(garage->img_CarMachanics[i]->fillAmount, record(0).attributes[i].value) << k;
    }
}

TEST_F(M_CarEconomyTest, RecordWithFewAttributesShowsEmptyBars) {
    // Only the first bar keeps a value. The others have no attribute behind them and must read
    // "0", not run past the end of the list or keep an older number.
    record(1).attributes.resize(1);
    open();
    garage->OnCarBtnclick(1);
    simulate(1.1);
    EXPECT_EQ(garage->txt_CarMachanics[0]->text(), "4");
    EXPECT_EQ(garage->txt_CarMachanics[3]->text(), "0");
    EXPECT_FLOAT_EQ(garage->img_CarMachanics[3]->fillAmount, 0.0f);
}

TEST_F(M_CarEconomyTest, LockedCarsAreShownButNeverSelected) {
    open();
    garage->OnCarBtnclick(1);
    // Car 2 is locked, so the tap only hovers it and the selection stays with car 1.
    garage->OnCarBtnclick(2);
    EXPECT_EQ(M_CarEconomy::CurrentSelectedCar, 1);
    garage->OnCarBtnclick(3);
    EXPECT_EQ(M_CarEconomy::CurrentSelectedCar, 1);
    EXPECT_EQ(garage->OnHoverCar, 3);
    EXPECT_TRUE(hovered(3));
    EXPECT_EQ(garage->_CarsCoinsPrice_txt->text(), "15000");
    EXPECT_EQ(garage->_CarsDiamondPrice_txt->text(), "75");
    // The three flags stand for next, equip and buy, in that order.
    EXPECT_EQ(buttons(), (std::array<bool, 3>{false, false, true}));
    EXPECT_TRUE(garage->unlockSprite->activeSelf());
    afterSwap();
    // shownCars() gives a bit mask with one bit for each car, so this comparison also proves that
    // cars 0 to 2 are hidden.
    EXPECT_EQ(shownCars(), 1u << 3);
}

TEST_F(M_CarEconomyTest, OnlyTheLastOfTwoQuickTapsIsSwappedIn) {
    open();
    const unsigned before = shownCars();
    garage->OnCarBtnclick(1);
    // With a delay d, the first swap is due at d and the second tap comes at 0.5 d. The check at
    // 1.2 d lies after the first due time but before the second at 1.5 d, so an unchanged mask
    // means the first swap was dropped.
    simulate(garage->_fl_car_show_delay * 0.5);
    garage->OnCarBtnclick(2);
    simulate(garage->_fl_car_show_delay * 0.7);
    EXPECT_EQ(shownCars(), before) << "the first tap's swap was stopped";
    afterSwap();
    EXPECT_EQ(shownCars(), 1u << 2);
}

TEST_F(M_CarEconomyTest, ButtonsFollowOwnership) {
    open();
    struct Case {
        int car;
        std::array<bool, 3> shown;
    };
    // Tapping the selected car again offers equip; coming back to the equipped car from another offers
    // next.
    for (const Case& c : {Case{0, {false, true, false}}, Case{1, {false, true, false}},
                          Case{2, {false, false, true}}, Case{0, {true, false, false}}}) {
        // The cases share one screen and build on each other. Car 0 appears twice with different
        // results because the last tap comes from car 2.
        garage->OnCarBtnclick(c.car);
        EXPECT_EQ(buttons(), c.shown) << c.car;
    }
}

TEST_F(M_CarEconomyTest, EquippingAnOwnedCarMakesItTheOnlyEquippedOne) {
    open();
    garage->OnCarBtnclick(1);
    garage->OnEquipBtn();
    // Equipping has to clear the old record as well as set the new one, and the badges and buttons
    // follow in the same call.
    EXPECT_FALSE(record(0).equipped);
    EXPECT_TRUE(record(1).equipped);
    EXPECT_TRUE(badge(1, 2));
    EXPECT_FALSE(badge(0, 2));
    EXPECT_EQ(buttons(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(logContains("OnEquipBtn: true1"));
}

TEST_F(M_CarEconomyTest, EquipDoesNothingForALockedCar) {
    open();
    garage->OnCarBtnclick(2);
    // The screen still shows car 2, but equipping a locked car must leave both the records and the
    // buy button alone.
    garage->OnEquipBtn();
    EXPECT_TRUE(record(0).equipped);
    EXPECT_FALSE(record(2).equipped);
    EXPECT_EQ(buttons(), (std::array<bool, 3>{false, false, true}));
}

TEST_F(M_CarEconomyTest, TriedCarOffersEquipWhichOnlySwitchesTheButtons) {
    open();
    garage->OnCarBtnclick(2);
    // This number counts from one, so 3 means the car at index 2.
    M_CarEconomy::tryOnceCarUnlock = 3;
    garage->TryonceVehicalSuccess();
    ASSERT_TRUE(M_CarEconomy::TryOnce_VehicalSelection);

    // Going to another car and back makes the screen choose the buttons anew, now with the try
    // running.
    garage->OnCarBtnclick(1);
    garage->OnCarBtnclick(2);
    EXPECT_EQ(buttons(), (std::array<bool, 3>{false, true, false}));
    garage->OnEquipBtn();
    EXPECT_EQ(buttons(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(record(0).equipped) << "the tried car is driven, not recorded";
    EXPECT_FALSE(record(2).equipped);
    EXPECT_FALSE(record(2).unlocked);
    EXPECT_EQ(M_CarEconomy::tryOnceCarUnlock, 3);
}

TEST_F(M_CarEconomyTest, TryOnceWithoutAVideoKeepsTheCarBeingTried) {
    open();
    M_CarEconomy::TryOnce_VehicalSelection = true;
    M_CarEconomy::tryOnceCarUnlock = 3;
    // Hovering car 3 would make the request number 4. Without a video the old number 3 has to
    // survive, or the running try would point at the wrong car.
    garage->OnCarBtnclick(3);
    garage->TryOnceCar();
    EXPECT_EQ(M_CarEconomy::tryOnceCarUnlock, 3);
}

TEST_F(M_CarEconomyTest, TryOnceSuccessForNoVehicleStartsNothing) {
    open();
    // There are four cars, so number 9 matches none of them and the try flag must stay off.
    M_CarEconomy::tryOnceCarUnlock = 9;
    garage->TryonceVehicalSuccess();
    EXPECT_FALSE(M_CarEconomy::TryOnce_VehicalSelection);
}

TEST_F(M_CarEconomyTest, FirstFrameClearsAnEarlierTryOnce) {
    // The flag is static and survives a scene change, so a try from an earlier visit is still set
    // when the screen opens.
    M_CarEconomy::TryOnce_VehicalSelection = true;
    open();
    EXPECT_FALSE(M_CarEconomy::TryOnce_VehicalSelection);
}

TEST_F(M_CarEconomyTest, BuyingUnlocksWithoutEquippingAndCelebrates) {
    open();
    garage->OnCarBtnclick(2);
    // Unlike a tap, a purchase swaps the car in directly, so the mask is checked without letting
    // time pass.
    garage->UnlockedCar(2);
    EXPECT_EQ(shownCars(), 1u << 2) << "at once, not after the swap delay";
    EXPECT_TRUE(record(2).unlocked);
    EXPECT_FALSE(record(2).equipped);
    EXPECT_TRUE(record(0).equipped);
    EXPECT_FALSE(badge(2, 1));
    EXPECT_EQ(buttons(), (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(garage->unlockSprite->activeSelf());

    game::DollyviewHandler& view = *garage->_dollyView;
    // The canvas must be up before the lines below look inside it, which is why this check stops
    // the test on failure.
    ASSERT_TRUE(view.UnlockUICanvas->activeSelf());
    EXPECT_TRUE(view.cmBrain->activeSelf());
    EXPECT_FALSE(panel->activeSelf()) << "the screen's buttons are out of reach meanwhile";
    const auto* subtitle = view.UnlockUICanvas->findDescendant("Subtitle")->getComponent<engine::Text>();
    EXPECT_EQ(subtitle->text(), "Car 2 Unlocked");

    // Leaving the celebration takes time. After 1.3 seconds its canvas and camera are off and the
    // screen's own panel is back.
    view.OnNextButton();
    simulate(1.3);
    EXPECT_FALSE(view.UnlockUICanvas->activeSelf());
    EXPECT_FALSE(view.cmBrain->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(M_CarEconomyTest, IndexesOutsideTheRecordsAreIgnored) {
    open();
    // The values cover one below the range, the first past the end of four records, and one far
    // outside.
    for (const int car : {-1, 4, 99}) {
        garage->OnCarBtnclick(car);
        garage->UnlockedCar(car);
        garage->SelectedCar(car, true);
        EXPECT_EQ(garage->CoinsToBuyCar(car), 0.0f);
        EXPECT_FALSE(garage->IsCarUnlock(car));
        // Taps ignore such indexes, so the field is set by hand to reach the range check inside
        // OnEquipBtn.
        garage->ReadyForEquip_CarNo = car;
        garage->OnEquipBtn();
        EXPECT_EQ(M_CarEconomy::CurrentSelectedCar, 0) << car;
        EXPECT_EQ(garage->OnHoverCar, 0) << car;
    }
    EXPECT_TRUE(record(0).equipped);
}

TEST_F(M_CarEconomyTest, PricesAndOwnershipForTheShop) {
    open();
    // Prices come back as floating-point numbers, here for a locked car. The ownership checks
    // below tell owned from equipped with car 1, which is owned only.
    EXPECT_EQ(garage->CoinsToBuyCar(2), 10000.0f);
    EXPECT_EQ(garage->DiamonToBuyCar(2), 50.0f);
    EXPECT_TRUE(garage->IsCarUnlock(1));
    EXPECT_FALSE(garage->IsCarEquiped(1));
    EXPECT_TRUE(garage->IsCarEquiped(0));
}

TEST_F(M_CarEconomyTest, HolderSlidesAsideToTheSamePlaceAndComesBack) {
    open();
    engine::Transform& holder = garage->_MainCar->transform();
    // Home is measured before the first slide, so it is the true resting place the later positions
    // are compared with.
    const float home = holder.position().x;
    garage->MoveCarInView();
    simulate(1.1);
    EXPECT_NEAR(holder.position().x, home + 10.0f, 1e-3f);
    EXPECT_EQ(shownCars(), 0u);

    // Coming back to the screen while the holder is aside must not take the aside place as home.
    garage->entity().setActive(false);
    // Switching the screen off and on repeats its enabling step. If that took the present position
    // as home, the second slide would end at home plus 20, not plus 10.
    garage->entity().setActive(true);
    garage->MoveCarInView();
    simulate(1.1);
    EXPECT_NEAR(holder.position().x, home + 10.0f, 1e-3f);

    garage->VehicalSelectionScreenEnable();
    simulate(0.6);
    EXPECT_NEAR(holder.position().x, home, 1e-3f);
    EXPECT_EQ(shownCars(), 1u << 0);
    // The last child is the turntable. It is not part of the car mask, so it needs a check of its
    // own.
    EXPECT_TRUE(garage->_MainCar->child(garage->_MainCar->childCount() - 1)->activeSelf());
}

TEST_F(M_CarEconomyTest, MainCarsOffHidesTheCarsAndClearsTheLockSign) {
    open();
    garage->MainCarsOff();
    EXPECT_FALSE(garage->_MainCar->activeSelf());
    // The sign stays active and is hidden by its alpha alone, so a look at its active state would
    // not show the difference.
    ASSERT_TRUE(garage->unlockSprite->activeSelf());
    EXPECT_EQ(garage->unlockSprite->getComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    garage->MainCarsOn();
    EXPECT_TRUE(garage->_MainCar->activeSelf());
    EXPECT_EQ(garage->unlockSprite->getComponent<engine::SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(M_CarEconomyTest, SlideCentresTheEquippedCarButtonAfterASecond) {
    auto& vehicles = game::GameEconomy::shared().vehicles;
    // Ten buttons make the list long enough to scroll. The right side of the assignment is
    // evaluated before the append, so with four records the first new id is 5.
    while (vehicles.size() < 10) {
        vehicles.emplace_back().id = static_cast<int>(vehicles.size()) + 1;
    }
    record(0).equipped = false;
    // The equipped car is changed before open(), so the screen starts with car 5 while its button
    // is still off centre.
    record(5).unlocked = record(5).equipped = true;
    open();
    auto& content = *garage->_contentSlider->content;
    const float start = content.anchoredPosition().x;
    const auto& button = *garage->CarBtns[5]->getComponent<engine::UiRect>();
    const float centred = garage->_contentSlider->contentPositionCentering(button).x;
    // Without this distance the test would pass even if nothing ever scrolled.
    ASSERT_GT(std::abs(centred - start), 50.0f) << "the button starts away from the centre";

    garage->SlideToCarSelectionScreen();
    simulate(0.9);
    // The slide waits a second before it starts, so at 0.9 seconds the position must be exactly
    // the old one. By 1.6 seconds the button is centred.
    EXPECT_EQ(content.anchoredPosition().x, start);
    simulate(0.7);
    EXPECT_NEAR(content.anchoredPosition().x, centred, 0.5f);
}

} // namespace
