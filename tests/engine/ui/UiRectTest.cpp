/*
 * Checks where UI rectangles land on the screen and how their sizes and positions react to changes
 * in anchors, parents, transforms and cameras. Most tests build elements under a fresh canvas,
 * force a layout pass and compare screen corners or anchored positions with values worked out by
 * hand. The size test instead reads sizes with no pass in between, so they have to be current on
 * demand. Expected numbers rest on a 1920 by 1080 screen unless a test sets another size. The last
 * test checks the scale formula alone, without a canvas.
 */
#include "engine/ui/UiRect.h"
#include "engine/core/Entity.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Rect;
using engine::UiRect;
using engine::Vector2;

class UiRectTest : public testing_support::UiFixture {
protected:
    // Builds the rect from two opposite corners, c[0] at the lower left and c[2] at the upper
    // right, so it suits only elements that are not turned on the screen.
    static Rect screenRect(const UiRect& rt) {
        const auto c = rt.screenCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
};

void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(UiRectTest, AnchorsPivotsAndScalerPlaceElementsOnTheScreen) {
    // position and sizeDelta are in canvas units, before scaling; expected is in screen pixels, as
    // lower-left corner and size.
    struct Case {
        const char* name;
        int screenW, screenH;
        float match;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // The "5:4 screen by width" row works out like this: the scale is 1280 / 1920 = 0.6667, so 300
    // by 100 units become 200 by 66.667 pixels. The pivot sits at the middle of the top edge, so
    // the left side is 640 - 100 = 540 and the bottom is 1024 - (50 + 100) * 0.6667 = 924. In the
    // stretched row a negative sizeDelta is the sum of the margins: 1920 - 100 = 1820.
    const Case cases[] = {
        {"centred",
         1920,
         1080,
         0.0f,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {860, 490, 200, 100}},
        {"lower-left corner",
         1920,
         1080,
         0.0f,
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {10, 20, 100, 50}},
        {"upper-right inset",
         1920,
         1080,
         0.0f,
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {1810, 1020, 100, 50}},
        {"stretched with margins",
         1920,
         1080,
         0.0f,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         {50, 50, 1820, 980}},
        {"half-size screen by width",
         960,
         540,
         0.0f,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 0},
         {200, 100},
         {480, 245, 100, 50}},
        {"5:4 screen by height",
         1280,
         1024,
         1.0f,
         {0, 0.5f},
         {0, 0.5f},
         {0, 0.5f},
         {0, 0},
         {400, 200},
         {0, 417.185f, 379.259f, 189.630f}},
        {"5:4 screen by width",
         1280,
         1024,
         0.0f,
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {0, -50},
         {300, 100},
         {540, 924, 200, 66.667f}},
        {"wide screen half-way match",
         3840,
         1080,
         0.5f,
         {1, 0},
         {1, 0},
         {1, 0},
         {0, 0},
         {100, 100},
         {3698.579f, 0, 141.421f, 141.421f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen size has to be set before the layout pass below, since the scale is derived
        // from it.
        engine::Device::current().setScreenSize(c.screenW, c.screenH);
        engine::Canvas& canvas = makeCanvas();
        auto& scaler = canvas.entity().addComponent<engine::CanvasScale>();
        scaler.matchWidthOrHeight = c.match;
        UiRect& rt = makeElement(canvas.entity(), "e", {}, {});
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setSizeDelta(c.sizeDelta);
        rt.setAnchoredPosition(c.position);
        engine::Canvas::forceUpdateCanvases();
        expectRect(screenRect(rt), c.expected);
        // Each case gets its own canvas, so no scaler or anchor setting carries over to the next
        // row.
        engine::destroy(&canvas.entity());
        step();
    }
}

TEST_F(UiRectTest, NestedStretchedParentAnchorsItsChildren) {
    engine::Canvas& canvas = makeCanvas();
    UiRect& panel = makeElement(canvas.entity(), "panel", {}, {});
    // Leaves the panel 1720 by 880 with its lower-left corner at (100, 100).
    panel.stretchToParent(100, 100, 100, 100);
    UiRect& bar = makeElement(panel.entity(), "bar", {0, 10}, {0, 40});
    bar.setAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    bar.setPivot({0.5f, 0.0f});
    engine::Canvas::forceUpdateCanvases();
    // The anchors span the middle half of the panel: 1720 * 0.5 = 860 wide, starting at 100 + 1720
    // * 0.25 = 530. The pivot is on the bottom edge, so y is the panel's middle plus the offset,
    // 540 + 10 = 550.
    expectRect(screenRect(bar), {530, 550, 860, 40});
    EXPECT_NEAR(bar.rect().width, 860.0f, 0.01f);
    EXPECT_NEAR(panel.offsetMin().x, 100.0f, 0.01f);
    // The offset of the upper-right corner is measured from the parent's upper-right anchor, so an
    // inset is negative.
    EXPECT_NEAR(panel.offsetMax().y, -100.0f, 0.01f);
}

TEST_F(UiRectTest, AnchoredPositionSurvivesParentResizeAndFollowsTransformMoves) {
    engine::Canvas& canvas = makeCanvas();
    UiRect& corner = makeElement(canvas.entity(), "corner", {-20, -30}, {10, 10}, {1, 1});
    engine::Canvas::forceUpdateCanvases();
    EXPECT_NEAR(corner.worldPosition().x, 1900.0f, 0.01f);

    engine::Device::current().setScreenSize(1000, 1080);
    auto& scaler = canvas.entity().addComponent<engine::CanvasScale>();
    // Matching the height alone keeps the scale at 1080 / 1080 = 1, so only the distance to the
    // right edge counts: 1000 - 20 = 980.
    scaler.matchWidthOrHeight = 1.0f;
    engine::Canvas::forceUpdateCanvases();
    EXPECT_EQ(corner.anchoredPosition(), (Vector2{-20, -30}));
    EXPECT_NEAR(corner.worldPosition().x, 980.0f, 0.01f);

    // A move made through the transform (as a position tween does) is the new anchored position.
    corner.transform().setLocalPosition(corner.transform().localPosition() + engine::Vector3{5, -5, 0});
    // Read before any layout pass: the transform move must already show here, and the pass that
    // follows must not put the old position back.
    EXPECT_EQ(corner.anchoredPosition(), (Vector2{-15, -35}));
    engine::Canvas::forceUpdateCanvases();
    EXPECT_EQ(corner.anchoredPosition(), (Vector2{-15, -35}));
}

TEST_F(UiRectTest, SizesFollowEveryChangeUpTheirParentChain) {
    engine::Canvas& canvas = makeCanvas();
    engine::Canvas::forceUpdateCanvases();
    // Taken from the canvas so that the expected sizes further down hold for whatever size it has.
    const Vector2 screen = canvas.uiRect().size();
    UiRect& outer = makeElement(canvas.entity(), "outer", {}, {400, 300});
    UiRect& other = makeElement(canvas.entity(), "other", {}, {800, 600});
    UiRect& inner = makeElement(outer.entity(), "inner", {}, {});
    inner.stretchToParent(10, 10, 10, 10);
    UiRect& leaf = makeElement(inner.entity(), "leaf", {}, {});
    leaf.stretchToParent();
    // A plain entity without a rect. While it has none, the stretched child below it has nothing
    // to fill and its size is 0 by 0.
    engine::Entity& holder = inner.entity().createChild("holder");
    UiRect& loose = makeElement(holder, "loose", {}, {});
    loose.stretchToParent();

    // Each size is asked for before the next change, so a size remembered too long shows up.
    struct Step {
        const char* name;
        std::function<void()> change;
        Vector2 leaf;
        Vector2 loose;
    };
    // The steps build on each other and must run in this order. The leaf is its grandparent's size
    // less 10 units on each side, for example 400 - 20 = 380 and 300 - 20 = 280 at the start.
    const Step steps[] = {
        {"as built", [] {}, {380, 280}, {0, 0}},
        {"outer resized",
         [&] {
             outer.setSizeDelta({200, 100});
         },
         {180, 80},
         {0, 0}},
        {"outer widened by an offset",
         [&] {
             // Moving only the right edge by 20 widens the outer rect from 200 to 220, which
             // leaves 200 for the leaf.
             outer.setOffsetMax(outer.offsetMax() + Vector2{20, 0});
         },
         {200, 80},
         {0, 0}},
        {"inner moved under another parent",
         [&] { inner.entity().setParent(&other.entity(), false); },
         {780, 580},
         {0, 0}},
        {"the new parent stretched over the canvas",
         [&] {
             // sizeDelta stays at 800 by 600 and now counts on top of the anchored span, so the
             // width becomes screen.x + 800 and the leaf gets 20 less.
             other.setAnchors({0, 0}, {1, 1});
         },
         {screen.x + 780, screen.y + 580},
         {0, 0}},
        {"a rect given to the plain holder",
         [&] {
             // The child was there before this rect, so adding a component to a parent must
             // refresh the sizes below it too.
             holder.addComponent<UiRect>().setSizeDelta({50, 60});
         },
         {screen.x + 780, screen.y + 580},
         {50, 60}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // No layout pass comes before these reads; size() and rect() must both reflect the change
        // just made.
        EXPECT_EQ(leaf.size(), step.leaf);
        EXPECT_EQ(loose.size(), step.loose);
        EXPECT_EQ(leaf.rect().width, step.leaf.x);
    }
}

TEST_F(UiRectTest, LayoutPassesReplaceChildrenAfterEachChangeToTheirParent) {
    engine::Canvas& canvas = makeCanvas();
    UiRect& panel = makeElement(canvas.entity(), "panel", {}, {400, 200});
    // Anchored to the panel's top-right corner, 10 units in.
    UiRect& badge = makeElement(panel.entity(), "badge", {-10, -10}, {20, 20}, {1, 1});
    engine::Canvas::forceUpdateCanvases();
    const Rect start = screenRect(badge);

    struct Step {
        const char* name;
        std::function<void()> change;
        // Total distance from the starting place, not from the previous step.
        Vector2 badgeMoves;
    };
    const Step steps[] = {
        {"nothing", [] {}, {0, 0}},
        {"panel widened",
         [&] {
             // The panel grows evenly about its centred pivot, so its right edge moves by half of
             // the extra 100.
             panel.setSizeDelta({500, 200});
         },
         {50, 0}},
        {"panel pivot at its lower-left",
         [&] {
             // The lower-left corner now sits where the centre was. The right edge goes from 250
             // to 500 units off that point and the top from 100 to 200, which adds 250 and 100 to
             // the badge's move.
             panel.setPivot({0, 0});
         },
         {300, 100}},
        {"panel moved by its transform",
         [&] {
             panel.transform().setLocalPosition(panel.transform().localPosition() +
                                                engine::Vector3{0, 40, 0});
         },
         {300, 140}},
        {"badge moved by its transform",
         [&] {
             badge.transform().setLocalPosition(badge.transform().localPosition() +
                                                engine::Vector3{-5, 0, 0});
         },
         {295, 140}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        engine::Canvas::forceUpdateCanvases();
        // The second pass has nothing new to apply; a layout that adds its offset again on every
        // pass would drift here.
        engine::Canvas::forceUpdateCanvases();
        const Rect r = screenRect(badge);
        expectRect(r, {start.x + step.badgeMoves.x, start.y + step.badgeMoves.y, 20, 20});
    }
}

TEST_F(UiRectTest, ScreenPointsMapIntoRotatedAndScaledElements) {
    engine::Canvas& canvas = makeCanvas();
    UiRect& rt = makeElement(canvas.entity(), "turned", {}, {200, 100});
    rt.transform().setLocalEulerAngles({0, 0, 90});
    rt.transform().setLocalScale({2, 2, 1});
    engine::Canvas::forceUpdateCanvases();
    Vector2 local;
    // The local +x axis now points up the screen, twice as long.
    ASSERT_TRUE(rt.screenPointToLocalPoint({960, 540 + 100}, local));
    EXPECT_NEAR(local.x, 50.0f, 0.01f);
    EXPECT_NEAR(local.y, 0.0f, 0.01f);
    // Turned and doubled, the 200 by 100 element reaches 200 pixels up and down but only 100 to
    // each side, so 190 above the centre is inside and 110 to the right is outside.
    EXPECT_TRUE(rt.containsScreenPoint({960, 540 + 190}));
    EXPECT_FALSE(rt.containsScreenPoint({960 + 110, 540}));
    const Vector2 back = rt.localToScreenPoint({50, 0});
    EXPECT_NEAR(back.y, 640.0f, 0.01f);
}

TEST_F(UiRectTest, ReparentingKeepsTheElementWhereItWas) {
    engine::Canvas& canvas = makeCanvas();
    UiRect& a = makeElement(canvas.entity(), "a", {-300, 0}, {100, 100});
    UiRect& b = makeElement(canvas.entity(), "b", {300, 0}, {100, 100});
    engine::Canvas::forceUpdateCanvases();
    const engine::Vector3 before = b.worldPosition();
    // With true the element keeps its world position, so its anchored position must be rewritten
    // against the new parent: 300 - (-300) = 600.
    b.entity().setParent(&a.entity(), true);
    engine::Canvas::forceUpdateCanvases();
    EXPECT_NEAR(b.worldPosition().x, before.x, 0.01f);
    EXPECT_NEAR(b.anchoredPosition().x, 600.0f, 0.01f);
}

TEST_F(UiRectTest, CameraSpaceCanvasFillsItsCameraViewAndHitsThroughIt) {
    engine::Entity& eye = scene().createObject("Eye");
    // An off-centre, tilted camera, so that a canvas placed without regard to the camera's
    // position or rotation would fail.
    eye.transform().setPosition({5, 2, -3});
    eye.transform().setEulerAngles({10, 30, 0});
    auto& cam = eye.addComponent<engine::Camera>();
    engine::Canvas& canvas = makeCanvas();
    canvas.renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &cam;
    canvas.planeDistance = 10.0f;
    canvas.entity().addComponent<engine::CanvasScale>().matchWidthOrHeight = 0.5f;
    UiRect& rt = makeElement(canvas.entity(), "e", {100, -50}, {200, 100});
    engine::Canvas::forceUpdateCanvases();
    // Same place on the screen as on an overlay, however the camera stands.
    expectRect(screenRect(rt), {960, 440, 200, 100});
    EXPECT_NEAR(engine::Vector3::distance(canvas.transform().position(), eye.transform().position()), 10.0f,
                1e-3f);
    Vector2 local;
    ASSERT_TRUE(rt.screenPointToLocalPoint({1000, 470}, local));
    // The element's centre is at (960 + 100, 540 - 50) = (1060, 490), so the point lies 60 to the
    // left of it and 20 below.
    EXPECT_NEAR(local.x, -60.0f, 0.05f);
    EXPECT_NEAR(local.y, -20.0f, 0.05f);
}

TEST(CanvasScaleTest, MatchBlendsWidthAndHeightRatiosLogarithmically) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    };
    // The ratios are blended as powers: 1920 by 2160 gives ratios 1 and 2, and a match of 0.25
    // gives 2^0.25 = 1.189, where a linear blend would give 1.25.
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.0f},      {{960, 540}, 1.0f, 0.5f},       {{1280, 1024}, 0.0f, 0.666667f},
        {{1280, 1024}, 1.0f, 0.948148f}, {{3840, 1080}, 0.5f, 1.41421f}, {{1920, 2160}, 0.25f, 1.189207f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::CanvasScale::matchScale(c.screen, {1920, 1080}, c.match), c.expected, 1e-4f);
    }
    engine::CanvasScale fixed;
    fixed.uiScaleMode = engine::CanvasScale::ScaleMode::ConstantPixelSize;
    fixed.scaleFactor = 2.0f;
    // In this mode the screen size plays no part; the factor comes back unchanged.
    EXPECT_EQ(fixed.scaleFor({100, 100}), 2.0f);
}

} // namespace
