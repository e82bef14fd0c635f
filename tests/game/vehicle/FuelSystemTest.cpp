#include "game/vehicle/FuelSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"
#include "game/data/GameEconomy.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using game::FuelSystem;

class FuelSystemTest : public testing_support::CarComponentFixture {
protected:
    FuelSystem& fuel() {
        // Several vehicles marked equipped: the last in list order sets the tank.
        for (const auto& [equipped, seconds] : {std::pair{true, 30.0f}, {false, 99.0f}, {true, 60.0f}}) {
            game::Vehicles v;
            v.equipped = equipped;
            v.fuelTime = seconds;
            economy_.vehicles.push_back(v);
        }
        hud();
        gauge_ =
            &engine::UiBuilder::canvas(scene(), "Canvas").child("Fuel").go().addComponent<engine::Slider>();
        auto& fs = scene().createObject("FuelSystem").addComponent<FuelSystem>();
        fs.gameEconomy = &economy_;
        fs._fuelSlider = gauge_;
        return fs;
    }
    float timeScale() { return eng().time().timeScale(); }

    game::GameEconomy economy_;
    engine::Slider* gauge_ = nullptr;
};

// Ticks run once a second but only drain while the level runs; the tank is declared empty on the
// 61st running tick of a 60-s tank, 60 s after the first one (each wait ends on a whole frame, so a
// little later here).
TEST_F(FuelSystemTest, SixtySecondsRunOutOnTheSixtyFirstRunningTick) {
    game::GameManagerScript& gm = level();
    FuelSystem& fs = fuel();
    step();
    EXPECT_FLOAT_EQ(fs.Fuel_time, 60.0f);
    EXPECT_FLOAT_EQ(gauge_->maxValue(), 60.0f);
    EXPECT_FLOAT_EQ(gauge_->value(), 60.0f);
    EXPECT_EQ(FuelSystem::_instance.get(), &fs);

    simulate(10.5);
    EXPECT_FLOAT_EQ(gauge_->value(), 60.0f) << "no drain before the countdown's end";
    gm.gameStart = true;
    const auto now = [&] { return eng().time().time(); };
    double firstTick = -1.0;
    while (!fs._fuel_finished && now() < 100.0) {
        step();
        if (firstTick < 0.0 && gauge_->value() < 60.0f) {
            firstTick = now();
        }
    }
    ASSERT_TRUE(fs._fuel_finished);
    EXPECT_GE(now() - firstTick, 60.0 - 1e-3);
    EXPECT_LT(now() - firstTick, 61.1);
    EXPECT_NEAR(gauge_->value(), 0.0f, 1e-3f) << "the 60th tick had drained it";
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(hud()._panelForRefillFuel->activeSelf());

    simulate(20.0);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "frozen until a refill";
    EXPECT_NEAR(gauge_->value(), 0.0f, 1e-3f);

    fs.SuccessRefill();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(fs._fuel_finished);
    EXPECT_FLOAT_EQ(gauge_->value(), 60.0f);
    simulate(2.5);
    EXPECT_GT(gauge_->value(), 57.0f) << "ticks at 0, 1 and 2 s after the refill";
    EXPECT_LT(gauge_->value(), 58.0f);
}

} // namespace
