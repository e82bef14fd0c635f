/*
 * Runs tweens on UI elements for set lengths of simulated time and checks the values part way and
 * at the end. SetUp gives each test one element at (100, 50), and the tests attach the graphics
 * they need to it or to further elements. The simulated time usually overshoots a tween's
 * duration, so that end values can be compared exactly while values in between get a tolerance.
 */
#include "engine/ui/UiTweens.h"
#include "engine/core/Entity.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;
using engine::Vector2;
namespace tweens = engine::tweens;

class UiTweensTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &makeCanvas();
        rt = &makeElement(canvas->entity(), "e", {100, 50}, {200, 100});
    }
    engine::Canvas* canvas = nullptr;
    engine::UiRect* rt = nullptr;
};

TEST_F(UiTweensTest, AnchoredPositionsMoveAbsoluteRelativeAndFrom) {
    tweens::anchorPos(*rt, {300, 150}, 1.0f).ease(Ease::Linear);
    // Half of the way from (100, 50) to (300, 150) is (200, 100).
    simulate(0.5);
    EXPECT_NEAR(rt->anchoredPosition().x, 200.0f, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition().y, 100.0f, 0.01f);
    simulate(0.6);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{300, 150}));

    // One axis, relative: the other axis may be moved by something else meanwhile.
    tweens::anchorPosY(*rt, -20.0f, 1.0f).ease(Ease::Linear).relative();
    simulate(0.5);
    // Moves x while the y tween runs. If the tween wrote both axes, x would not stay 0; y ends at
    // 150 - 20 = 130.
    rt->setAnchoredPosition({0, rt->anchoredPosition().y});
    simulate(0.6);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 130}));

    // From: jumps to the given value and comes back to where it is.
    tweens::anchorPosX(*rt, -500.0f, 1.0f).ease(Ease::Linear).from();
    step();
    // One step is a sixtieth of a second, so a sixtieth of the 500 units back to 0 is already
    // covered.
    EXPECT_NEAR(rt->anchoredPosition().x, -500.0f + 500.0f / 60.0f, 0.1f);
    simulate(1.0);
    EXPECT_EQ(rt->anchoredPosition().x, 0.0f);
}

TEST_F(UiTweensTest, AlphaFillAndSliderTweensReachTheirEnds) {
    auto& image = rt->entity().addComponent<engine::UiImage>();
    auto& label = makeElement(canvas->entity(), "t", {}, {100, 40}).entity().addComponent<engine::Text>();
    image.type = engine::UiImage::Type::Filled;
    image.fillAmount = 0.0f;
    tweens::fade(image, 0.0f, 1.0f).ease(Ease::Linear);
    // With from() the label starts at alpha 0 and climbs to the alpha it had, the opposite
    // direction to the image's fade.
    tweens::fade(label, 0.0f, 1.0f).ease(Ease::Linear).from();
    tweens::fillAmount(image, 1.0f, 2.0f).ease(Ease::Linear);
    simulate(0.5);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.01f);
    EXPECT_NEAR(label.alpha(), 0.5f, 0.01f);
    // This tween lasts 2 seconds, so after half a second it is only a quarter done.
    EXPECT_NEAR(image.fillAmount, 0.25f, 0.01f);
    simulate(2.0);
    EXPECT_EQ(image.alpha(), 0.0f);
    EXPECT_EQ(label.alpha(), 1.0f);
    EXPECT_EQ(image.fillAmount, 1.0f);

    auto& slider = makeElement(canvas->entity(), "s", {}, {300, 20}).entity().addComponent<engine::Slider>();
    int heard = 0;
    slider.onValueChanged.addListener([&](float) { ++heard; });
    // The target lies beyond the slider's range, so the value must stop at 1.
    tweens::sliderValue(slider, 2.0f, 0.5f);
    simulate(1.0);
    EXPECT_EQ(slider.value(), 1.0f);
    // More than one call shows that listeners hear the steps on the way, not just the final value.
    EXPECT_GT(heard, 1);
}

TEST_F(UiTweensTest, TypedAndNumberTextsShowTheExpectedStringsAtSetTimes) {
    auto& label = rt->entity().addComponent<engine::Text>();
    tweens::typeText(label, "Hello", 1.0f);
    simulate(0.5);
    // Half of five letters is 2.5, and a letter shows only once it is fully due; at 0.7 seconds
    // 3.5 gives three.
    EXPECT_EQ(label.text(), "He");
    simulate(0.2);
    EXPECT_EQ(label.text(), "Hel");
    simulate(0.4);
    EXPECT_EQ(label.text(), "Hello");

    engine::TypedTextOptions rich;
    rich.richText = true;
    label.setText("");
    tweens::typeText(label, "<b>Hi</b>!", 1.0f, rich);
    simulate(0.5);
    // Tags take no typing time: of the three visible characters 1.5 are due, so one shows, and the
    // open tag is closed around it.
    EXPECT_EQ(label.text(), "<b>H</b>");

    tweens::numberText(label, 0, 200, 2.0f).ease(Ease::Linear);
    simulate(0.5);
    EXPECT_EQ(label.text(), "50");
    simulate(1.6);
    EXPECT_EQ(label.text(), "200");
}

TEST_F(UiTweensTest, DestroyingTheElementEndsItsTweensSilently) {
    bool completed = false;
    tweens::anchorPos(*rt, {1, 1}, 1.0f).onComplete([&] { completed = true; });
    engine::destroy(&rt->entity());
    simulate(1.5);
    // The simulated time runs past the tween's full second, so a tween that outlived its element
    // would have completed by now.
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::TweenManager::current().count(), 0u);
}

} // namespace
