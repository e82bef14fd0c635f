/*
 * Opens and closes a popup whose element slides in from the left, and checks where the element is
 * before, during and after the slide. The first opening records the element's resting place, and
 * later openings return to it. The closing test makes the slide slower than the switch-off and
 * stops game time, so only a real-time delay can hide the popup.
 */
#include "game/ui/OnEnableUIAnimation.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// A popup with one element in its left group, resting at (100, 40).
class OnEnableUIAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder popup = canvas.child("Popup");
        popup_ = &popup.go();
        // The element and the settings are put in place before the first activation, which reads
        // them.
        popup_->setActive(false);
        element_ = &popup.child("Element").pos({100, 40}).rect();
        anim_ = &popup_->addComponent<game::OnEnableUIAnimation>();
        anim_->_rect_left = {element_};
        anim_->_is_left = true;
        anim_->moveSpeed = 0.3f;
    }
    engine::Entity* popup_ = nullptr;
    engine::UiRect* element_ = nullptr;
    game::OnEnableUIAnimation* anim_ = nullptr;
};

TEST_F(OnEnableUIAnimationTest, SlidesInFromTheOffsetToWhereItRestedAtTheFirstOpening) {
    popup_->setActive(true);
    // The offset is 50 and applies to x alone: 100 - 50 = 50, with y left at 40.
    EXPECT_EQ(element_->anchoredPosition(), (Vector2{50, 40})) << "placed at home minus the offset";
    simulate(0.5);
    EXPECT_EQ(element_->anchoredPosition(), (Vector2{100, 40}));

    // Moved in the scene after the first opening: the recorded home still wins.
    popup_->setActive(false);
    // Moved while hidden, so the next opening has a wrong position to correct.
    element_->setAnchoredPosition({300, 0});
    popup_->setActive(true);
    simulate(0.5);
    EXPECT_EQ(element_->anchoredPosition(), (Vector2{100, 40}));
}

TEST_F(OnEnableUIAnimationTest, DisableSwitchesThePopupOffOnTimeEvenWhenTheCloseIsSlowerAndTheGamePaused) {
    popup_->setActive(true);
    simulate(0.5);
    // A larger moveSpeed makes the slide slower: it acts as a duration, here 3 s against the 0.5 s
    // switch-off.
    anim_->moveSpeed = 3.0f;
    eng().time().setTimeScale(0.0f);
    anim_->_Disable(popup_);
    simulate(0.4);
    EXPECT_TRUE(popup_->activeSelf());
    // The checks fall at 0.4 and 0.6 s, on either side of the switch-off.
    simulate(0.2);
    EXPECT_FALSE(popup_->activeSelf()) << "popupDisableTime is 0.5 s";
    // A finished slide would have brought the element back to x = 50.
    EXPECT_GT(element_->anchoredPosition().x, 50.0f) << "the slide out was cut short";
}

} // namespace
