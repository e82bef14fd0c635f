/*
 * Drives a vertical scroll view with simulated pointer events and checks the content's position,
 * its normalised position, its velocity and the item-centring helpers. SetUp puts twelve items of
 * 100 in a 400-high view, so the fitted content is 1200 high and can travel 800. Content is pinned
 * by its top edge: anchored y is 0 at the top of the list and 800 at the bottom, while the
 * normalised position runs from 1 down to 0.
 */
#include "engine/ui/ScrollView.h"
#include "engine/core/Entity.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

namespace {

using engine::ScrollView;
using engine::Vector2;

class ScrollViewTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Canvas& canvas = makeCanvas();
        engine::UiRect& view = makeElement(canvas.entity(), "view", {}, {400, 400});
        view.entity().addComponent<engine::UiImage>();
        view.entity().addComponent<engine::ClipRect>();
        content = &makeElement(view.entity(), "content", {}, {400, 100}, {0.5f, 1.0f});
        content->setPivot({0.5f, 1.0f});
        auto& list = content->entity().addComponent<engine::LayoutGroup>();
        list.fitToContent = true;
        for (int i = 0; i < 12; ++i) {
            items[i] = &makeElement(content->entity(), "item" + std::to_string(i), {}, {400, 100});
        }
        scroll = &view.entity().addComponent<ScrollView>();
        scroll->content = content;
        scroll->horizontal = false;
        // One step runs before a test body starts, so the tests begin with content already laid
        // out at its full height.
        step();
    }
    // Presses, moves in equal parts with a step after each move, and releases at the end point.
    // Time has to pass between moves for the drag to have a velocity. frames must be at least 1,
    // or the pointer jumps straight to its release.
    void drag(Vector2 from, Vector2 by, int frames) {
        press(0, from);
        for (int i = 1; i <= frames; ++i) {
            moveTo(0, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            step();
        }
        release(0, from + by);
    }

    ScrollView* scroll = nullptr;
    engine::UiRect* content = nullptr;
    engine::UiRect* items[12] = {};
    static constexpr Vector2 kCentre{960, 540};
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAndTheNormalisedPositionFollows) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
    // Without this the content would coast on after the release and the exact 300 below would not
    // hold.
    scroll->inertia = false;
    drag(kCentre, {40, 300}, 3);
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);
    // The drag also went 40 sideways, which is dropped because horizontal is off.
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);
    // 300 of the 800 range has been scrolled, so 1 - 300 / 800 = 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-4f);

    scroll->setVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEdgeAndElasticSpringsBack) {
    scroll->movementType = ScrollView::MovementType::Clamped;
    drag(kCentre, {0, -200}, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3f);

    scroll->movementType = ScrollView::MovementType::Elastic;
    press(0, kCentre);
    moveTo(0, kCentre + Vector2{0, -200});
    // Read before any step, so the spring has not yet pulled back. The content follows the pointer
    // past the edge, but by less than the 200 it moved.
    const float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f);
    release(0, kCentre + Vector2{0, -200});
    step(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, AFlickCoastsAfterReleaseAndComesToRest) {
    drag(kCentre, {0, 200}, 5);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0.0f);
    step(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    step(600);
    // Exact equality: the velocity must end at zero and not merely decay towards it.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_LE(content->anchoredPosition().y, 800.0f + 0.5f);
}

TEST_F(ScrollViewTest, CentringHelpersFindAndCentreAnItem) {
    // At the top, the view's centre is 200 below the content's top, midway between the centres of
    // item 1 (150) and item 2 (250). The tie goes to the earlier item.
    EXPECT_EQ(scroll->nearestItem(), items[1]);
    scroll->centerOn(*items[5]);
    // Item 5's centre lies 550 below the content's top; the view's centre is 200 below its top.
    EXPECT_NEAR(content->anchoredPosition().y, 350.0f, 1e-3f);
    EXPECT_EQ(scroll->nearestItem(), items[5]);
    // Item 0's centre is 50 below the top, so 50 - 200 = -150. The helper returns this even though
    // it lies outside the 0 to 800 range.
    EXPECT_NEAR(scroll->contentPositionCentering(*items[0]).y, -150.0f, 1e-3f);
}

} // namespace
