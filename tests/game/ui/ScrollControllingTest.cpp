/*
 * Builds a five-page horizontal scroller in code and checks which page ScrollControlling reports,
 * which arrows it shows and where a press takes the content. Tests place the content by hand
 * through standAt(), which also asks for the page to be measured. Presses then run over simulated
 * time, since the content slides to its page instead of jumping. Page numbers count from 1, while
 * content positions are multiples of the page distance counted from 0.
 */
#include "game/ui/ScrollControlling.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiRect.h"
#include "game/ui/ContentSlider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::ScrollControlling;

// Distance from one page to the next: 1600 of page and 30 of gap.
constexpr float kPageWidth = 1630.0f;

// A 1600-wide view onto five pages laid side by side, 1630 apart, so page n is centred with the
// content at x = -(n - 1) * 1630, as the default page values expect.
class ScrollControllingTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiBuilder canvas = engine::UiBuilder::canvas(scene(), "Canvas");
        engine::UiBuilder view = canvas.child("View");
        view.size({1600, 600});
        engine::UiBuilder content = view.child("Content");
        content.anchor({0.0f, 0.5f}).size({5 * kPageWidth, 600});
        content_ = &content.rect();
        auto& slider = view.go().addComponent<game::ContentSlider>();
        slider._sliderView = &view.rect();
        slider._content = content_;
        slider.MoveX = true;
        slider.MoveY = false;
        slider._speed = 0.2f;
        scroll_ = &view.go().addComponent<ScrollControlling>();
        scroll_->contentSlider = &slider;
        for (int i = 0; i < 5; ++i) {
            engine::UiBuilder page = content.child("Page" + std::to_string(i + 1));
            // Measured from the content's left edge, the five page centres lie at 800, 2430, 4060,
            // 5690 and 7320.
            page.anchors({0.0f, 0.5f}, {0.0f, 0.5f})
                .pos({800 + kPageWidth * static_cast<float>(i), 0})
                .size({1600, 500});
            scroll_->levelsPatches.emplace_back(&page.rect());
        }
        scroll_->leftArrow = &canvas.child("Left").go();
        scroll_->rightArrow = &canvas.child("Right").go();
        step();
    }
    // Setting the position by itself is not relied on to update the page, so Onscroll() is called
    // right after it.
    void standAt(float x) {
        content_->setAnchoredPosition({x, 0});
        scroll_->Onscroll();
    }
    engine::UiRect* content_ = nullptr;
    ScrollControlling* scroll_ = nullptr;
};

// At -2000 the content is 370 past page 2, whose place is -1630, and still counts as page 2. The
// press therefore goes on to page 3 at -3260.
TEST_F(ScrollControllingTest, ARightPressFromMinus2000SnapsToPageIndex2) {
    standAt(-2000.0f);
    EXPECT_EQ(scroll_->IndexCurrectPAtch, 2);
    scroll_->MoveRight();
    simulate(0.5);
    EXPECT_NEAR(content_->anchoredPosition().x, -2 * kPageWidth, 0.5f);
    EXPECT_EQ(scroll_->IndexCurrectPAtch, 3) << "measured again 0.25 s after the press";
}

TEST_F(ScrollControllingTest, PagesAndArrowsFollowWhereTheContentStands) {
    struct Case {
        float x;
        int pageBefore;
        int page;
        bool left;
        bool right;
    };
    // content x   before  page  left arrow  right arrow
    const Case cases[] = {
        {0.0f, 3, 1, false, true},     {-1700.0f, 1, 2, true, true}, {-4700.0f, 1, 4, true, true},
        {-6528.0f, 1, 5, true, false}, {-800.0f, 4, 4, true, true}, // between pages: stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The earlier page is set to a wrong value so that a match has to be measured. The last
        // case instead expects its 4 to survive, as -800 lies about half-way between pages 1 and
        // 2.
        scroll_->IndexCurrectPAtch = c.pageBefore;
        standAt(c.x);
        EXPECT_EQ(scroll_->IndexCurrectPAtch, c.page);
        EXPECT_EQ(scroll_->leftArrow->activeSelf(), c.left);
        EXPECT_EQ(scroll_->rightArrow->activeSelf(), c.right);
    }
}

TEST_F(ScrollControllingTest, PressesPastEitherEndStayOnTheEndPage) {
    // This is 8 beyond the last page's place at -6520, so the press must also bring the content
    // back.
    standAt(-6528.0f);
    ASSERT_EQ(scroll_->IndexCurrectPAtch, 5);
    scroll_->MoveRight();
    simulate(0.5);
    EXPECT_NEAR(content_->anchoredPosition().x, -4 * kPageWidth, 0.5f);
    EXPECT_EQ(scroll_->IndexCurrectPAtch, 5);

    standAt(0.0f);
    scroll_->MoveLeft();
    simulate(0.5);
    EXPECT_NEAR(content_->anchoredPosition().x, 0.0f, 0.5f);
    EXPECT_EQ(scroll_->IndexCurrectPAtch, 1);
}

} // namespace
