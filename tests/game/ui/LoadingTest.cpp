/*
 * Shows a loading panel, hides it half-way and shows it again, to check that its bar restarts and
 * runs its full time.
 */
#include "game/ui/Loading.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class LoadingTest : public testing_support::EngineFixture {};

// Shown again half-way, the bar starts over and still takes its full 3 s before it hides.
TEST_F(LoadingTest, EachShowingFillsForThreeSecondsThenHides) {
    engine::UiBuilder panel = engine::UiBuilder::canvas(scene(), "Canvas").child("Loading");
    panel.go().setActive(false);
    engine::UiImage& fill = *panel.child("Fill").color(engine::Color::white()).lastImage();
    panel.go().addComponent<game::Loading>().FillImage = &fill;
    panel.go().setActive(true);
    simulate(1.5);
    panel.go().setActive(false);
    panel.go().setActive(true);
    // Read before any time passes, so the reset belongs to the showing itself.
    EXPECT_EQ(fill.fillAmount, 0.0f);
    // Had the first 1.5 s been carried over, the panel would have hidden by now.
    simulate(2.9);
    EXPECT_TRUE(panel.go().activeSelf());
    EXPECT_LT(fill.fillAmount, 1.0f);
    // 3.1 s since the second showing, just past the full time.
    simulate(0.2);
    EXPECT_FALSE(panel.go().activeSelf());
    EXPECT_EQ(fill.fillAmount, 1.0f);
}

} // namespace
