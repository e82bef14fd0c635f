#include "game/autopilot/ScreenTouch.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

class ScreenTouchTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        eng().addModule<engine::Input>();
    }
};

// A finger reaches only what lies on the screen: a button still parked off its edge, waiting to fly in,
// takes no tap even though the UI would hit it there.
TEST_F(ScreenTouchTest, TapsOnlyButtonsWhoseCentreIsOnTheScreen) {
    struct Case {
        const char* name;
        engine::Vector2 pos; // from the screen's centre, pixels
        bool tapped;
    };
    const Case cases[] = {
        {"Centre", {0, 0}, true},       {"NearLeftEdge", {-900, 0}, true}, {"OffLeft", {-1600, 0}, false},
        {"OffRight", {1100, 0}, false}, {"BelowBottom", {0, -700}, false},
    };
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UiBuilder b = canvas.child(c.name);
        b.pos(c.pos).size({100, 100}).color(engine::Color::white()).button();
        int clicks = 0;
        b.lastButton()->onClick.addListener([&clicks] { ++clicks; });
        step();
        EXPECT_EQ(game::ScreenTouch::tap(b.lastButton(), 1), c.tapped);
        step(4);
        EXPECT_EQ(clicks, c.tapped ? 1 : 0);
        b.go().setActive(false);
    }
}

} // namespace
