/*
 * Builds a vertical list and a grid under a canvas, forces one canvas update, then checks where
 * the children landed and how tall the container became. Expected values are worked out by hand
 * from padding, spacing and child or cell sizes. Both containers are anchored and pivoted at the
 * canvas's upper-left corner, so canvas coordinates from corner() double as offsets inside the
 * container.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/core/Entity.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::LayoutGroup;
using engine::Vector2;

class LayoutGroupTest : public testing_support::UiFixture {
protected:
    // Upper-left corner of an element, from the upper-left corner of the canvas (x right, y down).
    static Vector2 corner(const engine::UiRect& rt) {
        // Index 1 is the upper-left corner. Screen y runs upward, so it is subtracted from 1080,
        // the screen height the fixture sets.
        const auto c = rt.screenCorners();
        return {c[1].x, 1080.0f - c[1].y};
    }
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenWithSpacingAndFitsItsHeight) {
    engine::Canvas& canvas = makeCanvas();
    engine::UiRect& list = makeElement(canvas.entity(), "list", {}, {300, 10}, {0, 1});
    list.setPivot({0, 1});
    auto& group = list.entity().addComponent<LayoutGroup>();
    group.kind = LayoutGroup::Kind::Vertical;
    group.paddingTop = 10;
    group.paddingLeft = 5;
    group.spacing = {0, 4};
    group.childAlignment = engine::TextAnchor::UpperCenter;
    group.fitToContent = true;
    engine::UiRect& a = makeElement(list.entity(), "a", {}, {100, 50});
    engine::UiRect& b = makeElement(list.entity(), "b", {}, {200, 20});
    engine::UiRect& hidden = makeElement(list.entity(), "hidden", {}, {100, 500});
    hidden.entity().setActive(false);
    engine::Canvas::forceUpdateCanvases();

    // The hidden child adds neither its 500 of height nor another gap of 4, so the total is 84 and
    // not 588.
    EXPECT_NEAR(list.size().y, 10 + 50 + 4 + 20, 1e-3f);
    // The block is 200 wide inside 295: centred, and the narrower child centred within it.
    EXPECT_NEAR(corner(b).x, 5 + 47.5f, 1e-3f);
    // a is 100 wide in a block 200 wide, which puts it another (200 - 100) / 2 = 50 to the right
    // of b.
    EXPECT_NEAR(corner(a).x, 5 + 47.5f + 50, 1e-3f);
    EXPECT_NEAR(corner(a).y, 10, 1e-3f);
    // b starts below the top padding, a's height and one gap: 10 + 50 + 4 = 64.
    EXPECT_NEAR(corner(b).y, 64, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeft) {
    engine::Canvas& canvas = makeCanvas();
    engine::UiRect& grid = makeElement(canvas.entity(), "grid", {}, {350, 100}, {0, 1});
    grid.setPivot({0, 1});
    auto& group = grid.entity().addComponent<LayoutGroup>();
    group.kind = LayoutGroup::Kind::Grid;
    group.cellSize = {100, 80};
    group.spacing = {10, 20};
    group.fitToContent = true;
    engine::UiRect* cells[5];
    for (int i = 0; i < 5; ++i) {
        cells[i] = &makeElement(grid.entity(), "cell" + std::to_string(i), {}, {1, 1});
    }
    engine::Canvas::forceUpdateCanvases();
    // Three 100-wide cells with 10 between fit in 350.
    EXPECT_EQ(corner(*cells[2]), (Vector2{220, 0}));
    // The fourth cell opens the second row, one cell height plus one vertical gap down: 80 + 20 =
    // 100.
    EXPECT_EQ(corner(*cells[3]), (Vector2{0, 100}));
    // The children were made 1x1, so this size can only come from cellSize.
    EXPECT_EQ(cells[4]->size(), (Vector2{100, 80}));
    // Five cells need two rows: 2 * 80 + 20 = 180, replacing the initial height of 100.
    EXPECT_NEAR(grid.size().y, 180, 1e-3f);
}

} // namespace
