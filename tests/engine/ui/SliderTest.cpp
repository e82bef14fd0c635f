/*
 * Exercises a slider through its setters and through simulated presses, checking the value, the
 * recorded change notifications and the anchors of the fill and handle. SetUp wires a 400-wide
 * slider centred on the screen, with fill and handle inside an area stretched over it. The
 * listener appends to changes, so that vector holds the reported values in order.
 */
#include "engine/ui/Slider.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Slider;
using engine::Vector2;

class SliderTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = makeCanvas();
        engine::UiRect& root = makeElement(canvas.entity(), "slider", {}, {400, 40});
        root.entity().addComponent<engine::UiImage>();
        engine::UiRect& fillArea = makeElement(root.entity(), "fillArea", {}, {});
        fillArea.stretchToParent();
        fill = &makeElement(fillArea.entity(), "fill", {}, {});
        fill->setSizeDelta({});
        handle = &makeElement(fillArea.entity(), "handle", {}, {30, 0});
        slider = &root.entity().addComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
        engine::Canvas::forceUpdateCanvases();
    }

    Slider* slider = nullptr;
    engine::UiRect* fill = nullptr;
    engine::UiRect* handle = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndEachChangeIsReportedOnce) {
    slider->setMaxValue(10.0f);
    slider->setValue(4.0f);
    slider->setValue(4.0f);
    slider->setValue(25.0f);
    slider->setValue(-3.0f);
    // The second 4 changes nothing and adds no entry; 25 and -3 are reported as the clamped 10 and
    // 0.
    EXPECT_EQ(changes, (std::vector<float>{4.0f, 10.0f, 0.0f}));

    // Alters the value silently, so the count stays at three.
    slider->setValueWithoutNotify(7.0f);
    EXPECT_EQ(slider->value(), 7.0f);
    EXPECT_EQ(changes.size(), 3u);

    // Narrowing the range pulls the value in, and that is a change too.
    slider->setMaxValue(5.0f);
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(changes.back(), 5.0f);

    slider->wholeNumbers = true;
    slider->setValue(2.6f);
    EXPECT_EQ(slider->value(), 3.0f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->setValue(0.25f);
    EXPECT_EQ(fill->anchorMax(), (Vector2{0.25f, 1.0f}));
    EXPECT_EQ(handle->anchorMin().x, 0.25f);
    // The anchors are read only after the next setValue. Reversed, the fill spans from 1 - 0.75 =
    // 0.25 to the right edge, and the handle sits at that same 0.25.
    slider->direction = Slider::Direction::RightToLeft;
    slider->setValue(0.75f);
    EXPECT_EQ(fill->anchorMin(), (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(handle->anchorMax().x, 0.25f);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetTheValue) {
    slider->setMaxValue(100.0f);
    // The track runs from x = 760 to 1160. A press at 860 is 100 along its 400, a quarter of the
    // range of 100.
    press(0, {960 - 100, 540});
    EXPECT_NEAR(slider->value(), 25.0f, 1e-3f);
    moveTo(0, {960 + 100, 545});
    EXPECT_NEAR(slider->value(), 75.0f, 1e-3f);
    // Far past the right end, yet still part of the drag begun on the track, so the value clamps
    // to 100.
    moveTo(0, {960 + 900, 540});
    release(0, {960 + 900, 540});
    EXPECT_EQ(slider->value(), 100.0f);
    // 25, 75 and 100; the release at the last position reports nothing more.
    EXPECT_EQ(changes.size(), 3u);

    slider->interactable = false;
    // On an interactable slider this tap would set 25.
    tapAt({960 - 100, 540});
    EXPECT_EQ(slider->value(), 100.0f);
}

} // namespace
