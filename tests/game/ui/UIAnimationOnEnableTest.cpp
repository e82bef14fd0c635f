/*
 * Drives the slide purely by switching the panel on and off: an opening lifts the element 300
 * above its home, and simulated time brings it down again.
 */
#include "game/ui/UIAnimationOnEnable.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class UIAnimationOnEnableTest : public testing_support::EngineFixture {};

// Homes are taken at every opening, so reopening mid-slide makes the half-way point the new home.
TEST_F(UIAnimationOnEnableTest, ReopeningMidSlideRestsAtTheIntermediatePosition) {
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
    engine::UiBuilder panel = canvas.child("Panel");
    // Switched off while the component is added and set up, so that the first opening already
    // finds its list, offset and speed.
    panel.go().setActive(false);
    engine::UiRect& up = panel.child("Up").pos({0, 0}).rect();
    auto& anim = panel.go().addComponent<game::UIAnimationOnEnable>();
    anim.UpObjects = {&up};
    anim.upOffset = 300.0f;
    anim._moveSpeed = 1.0f;

    panel.go().setActive(true);
    EXPECT_EQ(up.anchoredPosition().y, 300.0f);
    simulate(0.3);
    panel.go().setActive(false);
    const float midway = up.anchoredPosition().y;
    // Guards the premise: the slide must have begun and not yet ended, or the second opening would
    // prove nothing.
    ASSERT_GT(midway, 1.0f);
    ASSERT_LT(midway, 299.0f);
    panel.go().setActive(true);
    EXPECT_FLOAT_EQ(up.anchoredPosition().y, midway + 300.0f);
    simulate(1.5);
    EXPECT_FLOAT_EQ(up.anchoredPosition().y, midway);
    EXPECT_FLOAT_EQ(anim.v2_UpObjects_pos.at(0).y, midway);
}

} // namespace
