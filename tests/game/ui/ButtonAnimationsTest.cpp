/*
 * Checks that a button's arrow animations start one after another and all stop when the button is
 * hidden. make() builds the button with three switched-off arrows, and running() counts those that
 * have been switched on since. The test activates the button and compares that count at four
 * moments.
 */
#include "game/ui/ButtonAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Entity.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ButtonAnimationsTest : public testing_support::EngineFixture {
protected:
    // A button with three arrows whose animation loops once a second.
    game::ButtonAnimations& make() {
        auto controller = std::make_shared<engine::AnimatorController>();
        // The clip's length, 1.2 s, sets the spacing: split over three arrows it gives 0.4 s each.
        controller->baseLayer().addState("Chase",
                                         std::make_shared<engine::AnimationClip>("Chase", 1.2f, true));
        engine::Entity& button = scene().createObject("Button");
        button.setActive(false);
        auto& anim = button.addComponent<game::ButtonAnimations>();
        for (int i = 0; i < 3; ++i) {
            auto& arrow = button.createChild("Arrow" + std::to_string(i)).addComponent<engine::Animator>();
            arrow.setController(controller);
            // Arrows begin disabled, so an enabled one has been started by the button's component.
            arrow.setEnabled(false);
            anim.Arrows.emplace_back(&arrow);
        }
        return anim;
    }
    static int running(const game::ButtonAnimations& anim) {
        int n = 0;
        for (const auto& arrow : anim.Arrows) {
            n += arrow->enabled() ? 1 : 0;
        }
        return n;
    }
};

// Spread over one pass of the clip: an arrow every 0.4 s, so they chase each other.
TEST_F(ButtonAnimationsTest, ArrowsStartOneThirdOfTheClipApartAndStopWhenHidden) {
    game::ButtonAnimations& anim = make();
    anim.entity().setActive(true);
    // The waits add up to 0.3, 0.5, 0.9 and 1.3 s, while the arrows start at 0.4, 0.8 and 1.2 s.
    // Each count after the first is thus read 0.1 s after a start, clear of the frame on which it
    // happens.
    const std::vector<std::pair<double, int>> timeline{{0.3, 0}, {0.2, 1}, {0.4, 2}, {0.4, 3}};
    for (const auto& [wait, expected] : timeline) {
        simulate(wait);
        EXPECT_EQ(running(anim), expected);
    }
    anim.entity().setActive(false);
    // Read with no step in between, so hiding must stop the arrows at once.
    EXPECT_EQ(running(anim), 0);
}

} // namespace
