/*
 * Builds a scrolling list of eight rows in a 600-high view and asks the slider to centre one of
 * them before any frame has run. The row's offset from the view is measured right after the call
 * and again a second later, so the slider's own start must not undo the snap.
 */
#include "game/ui/ContentSlider.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ContentSliderTest : public testing_support::EngineFixture {};

// A screen may centre its item from its own first frame, before the slider has measured its view.
TEST_F(ContentSliderTest, DirectSnapCentresTheItemEvenBeforeTheSliderStarted) {
    engine::UiBuilder view = engine::UiBuilder::canvas(scene(), "Canvas").child("View");
    view.size({400, 600});
    engine::UiBuilder content = view.child("Content");
    content.anchor({0.5f, 1.0f}).size({400, 2000});
    engine::UiRect* item = nullptr;
    for (int i = 0; i < 8; ++i) {
        engine::UiBuilder row = content.child("Row" + std::to_string(i));
        // Rows are 200 apart, so row 5 sits at -100 - 1000 = -1100, farther down than the view is
        // high.
        row.anchors({0.5f, 1.0f}, {0.5f, 1.0f})
            .pos({0, -100.0f - 200.0f * static_cast<float>(i)})
            .size({380, 180});
        if (i == 5) {
            item = &row.rect();
        }
    }
    auto& slider = view.go().addComponent<game::ContentSlider>();
    slider._sliderView = &view.rect();
    slider._content = &content.rect();
    // Measures the row in the view's own space, so 0 means centred wherever the canvas places the
    // view.
    const auto offCentre = [&] {
        return view.go().transform().inverseTransformPoint(item->transform().position()).y;
    };
    slider.DirectSnap(*item);
    EXPECT_NEAR(offCentre(), 0.0f, 0.01f);
    simulate(1.0);
    EXPECT_NEAR(offCentre(), 0.0f, 0.01f);
    // The slider's remembered centre must agree with where the content really is.
    EXPECT_FLOAT_EQ(slider._CenteranchorPos.y, content.rect().anchoredPosition().y);
}

} // namespace
