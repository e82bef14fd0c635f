/*
 * Builds small canvases and inspects the draw list the UI system produces from them: layer order,
 * batch merging, clipping, fading and pixel snapping. Elements contribute four vertices and six
 * indices per image or glyph, in hierarchy order within a canvas, so tests find a given element by
 * its vertex offset. Positions are in screen pixels; a 100x100 image at the canvas's centre has
 * its lower-left corner at (910, 490).
 */
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::UiDrawList;
using engine::UiImage;
using engine::Vector2;

class UiDrawListTest : public testing_support::UiFixture {
protected:
    UiImage& image(engine::Entity& parent, const std::string& name, Vector2 pos) {
        return makeElement(parent, name, pos, {100, 100}).entity().addComponent<UiImage>();
    }
};

TEST_F(UiDrawListTest, CanvasesDrawInSortingOrderAndNeighboursSharingATextureMerge) {
    // Created first but with the higher sorting order, so layer order cannot simply follow
    // creation order.
    engine::Canvas& front = makeCanvas("front", 3);
    engine::Canvas& back = makeCanvas("back", 1);
    image(front.entity(), "a", {});
    image(front.entity(), "b", {200, 0});
    // Inactive, so it must add no vertices; the counts below leave it out.
    image(back.entity(), "c", {}).entity().setActive(false);
    image(back.entity(), "d", {});
    auto& label = makeElement(back.entity(), "label", {}, {100, 40}).entity().addComponent<engine::Text>();
    label.setText("hi");
    image(back.entity(), "e", {});

    const UiDrawList& list = ui().drawList();
    ASSERT_EQ(list.layers().size(), 2u);
    EXPECT_EQ(list.layers()[0].canvas, &back);
    EXPECT_EQ(list.layers()[1].canvas, &front);
    // The back canvas: image d, then two glyphs, then e; the fake font has no texture, so all merge.
    EXPECT_EQ(list.layers()[0].batchCount, 1u);
    EXPECT_EQ(list.batches()[0].indexCount, 4u * 6u);
    EXPECT_EQ(list.layers()[1].batchCount, 1u);
    // Six quads: d, h, i and e on the back canvas, a and b on the front one.
    EXPECT_EQ(list.vertices().size(), 6u * 4u);
    // Screen space: image a, first on the front canvas after the back canvas's 16 vertices, is centred.
    EXPECT_EQ(list.vertices()[16].position, (Vector2{910, 490}));
}

TEST_F(UiDrawListTest, MasksClipAndGroupsFadeWhatTheyHold) {
    engine::Canvas& canvas = makeCanvas();
    engine::UiRect& window = makeElement(canvas.entity(), "window", {}, {200, 100});
    window.entity().addComponent<engine::ClipRect>();
    auto& group = window.entity().addComponent<engine::CanvasGroup>();
    group.alpha = 0.5f;
    UiImage& inside = image(window.entity(), "inside", {});
    inside.color = {1, 0, 0, 0.8f};
    image(canvas.entity(), "outside", {});

    const UiDrawList& list = ui().drawList();
    // The window's content and the outside image cannot share a batch, since only the first is
    // clipped. The window is the earlier sibling, so its batch comes first.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_TRUE(list.batches()[0].clipped);
    // A 200x100 window centred on (960, 540) has its lower-left corner at (960 - 100, 540 - 50).
    EXPECT_EQ(list.batches()[0].clip, (engine::Rect{860, 490, 200, 100}));
    EXPECT_FALSE(list.batches()[1].clipped);
    // The image's own alpha times the group's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(list.vertices()[0].color.a, 0.4f, 1e-6f);

    group.alpha = 0.0f;
    step();
    // A fully faded group is left out of the list, so only the outside image's batch remains.
    EXPECT_EQ(ui().drawList().batches().size(), 1u);
}

TEST_F(UiDrawListTest, PixelPerfectCanvasSnapsToWholePixels) {
    engine::Canvas& canvas = makeCanvas();
    image(canvas.entity(), "a", {0.3f, 0.6f});
    canvas.pixelPerfect = true;
    const UiDrawList& list = ui().drawList();
    // Unsnapped, the corner would be at (910.3, 490.6); each coordinate goes to the nearest whole
    // pixel.
    EXPECT_EQ(list.vertices()[0].position, (Vector2{910, 491}));
}

} // namespace
