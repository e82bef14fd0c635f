/*
 * Measures a group's children, then places them. arrange takes the needed size from contentSize,
 * may resize the group to it, shares out the spare room by the alignment and hands each child to
 * placeAt. Both passes use the list from layoutChildren, so what is measured is also what is
 * placed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Entity.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Inactive children and those without a UiRect are left out and leave no gap.
std::vector<UiRect*> layoutChildren(const Entity& go) {
    std::vector<UiRect*> out;
    for (const auto& c : go.children()) {
        if (c->activeSelf()) {
            if (auto* rt = c->getComponent<UiRect>()) {
                out.push_back(rt);
            }
        }
    }
    return out;
}

// Puts a child's upper-left corner at `corner`, measured from the group's upper-left corner
// (x right, y down), whatever its pivot.
void placeAt(UiRect& child, Vector2 corner, Vector2 size) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.setSizeDelta(size);
    const Vector2 p = child.pivot();
    // The anchored position is that of the pivot, with y up. Corner (10, 20), size (100, 40) and a
    // central pivot give (60, -40).
    child.setAnchoredPosition({corner.x + size.x * p.x, -corner.y - size.y * (1.0f - p.y)});
}

} // namespace

Vector2 LayoutGroup::contentSize() const {
    const std::vector<UiRect*> children = layoutChildren(entity());
    const float n = static_cast<float>(children.size());
    Vector2 inner{};
    if (kind == Kind::Grid) {
        const UiRect* own = entity().getComponent<UiRect>();
        const float width = own ? own->size().x - paddingLeft - paddingRight : 0.0f;
        // A row of n cells has n - 1 gaps, so one extra gap is added to the width before dividing:
        // width 320 with cells of 100 and gaps of 10 gives 330 / 110 = 3. At least one column is
        // kept.
        const int perRow =
            columns > 0
                ? columns
                : std::max(1, static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
        const int rows = static_cast<int>(std::ceil(n / static_cast<float>(perRow)));
        // A single short row is only as wide as its cells: 2 children at 3 per row count as 2
        // columns. With no children both counts are 0, and max keeps the gaps from going negative.
        const int cols = std::min(perRow, static_cast<int>(n));
        inner = {cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
                 rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    } else {
        const bool across = kind == Kind::Horizontal;
        for (const UiRect* c : children) {
            const Vector2 s = c->size();
            if (across) {
                inner.x += s.x;
                inner.y = std::max(inner.y, s.y);
            } else {
                inner.y += s.y;
                inner.x = std::max(inner.x, s.x);
            }
        }
        // Gaps lie only between children: heights 20, 30 and 20 with spacing 5 need 70 + 10 = 80.
        if (n > 1.0f) {
            (across ? inner.x : inner.y) += (n - 1.0f) * (across ? spacing.x : spacing.y);
        }
    }
    return {inner.x + paddingLeft + paddingRight, inner.y + paddingTop + paddingBottom};
}

void LayoutGroup::arrange() {
    auto* own = entity().getComponent<UiRect>();
    if (!own) {
        return;
    }
    const Vector2 need = contentSize();
    if (fitToContent) {
        own->setSizeWithCurrentAnchors(kind == Kind::Horizontal ? UiRect::Axis::Horizontal
                                                                : UiRect::Axis::Vertical,
                                       kind == Kind::Horizontal ? need.x : need.y);
    }
    // Read again after fitting, so the fitted axis has no spare room left to share out.
    const Vector2 size = own->size();
    const Vector2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
    // A block larger than the inner space makes the difference below negative, so a centred one
    // sticks out equally on both sides.
    const Vector2 block{need.x - paddingLeft - paddingRight, need.y - paddingTop - paddingBottom};
    // Spare room is shared out by the alignment: none on the left for left-aligned, half for centred.
    const Vector2 start{paddingLeft + (inner.x - block.x) * anchorColumn(childAlignment),
                        paddingTop + (inner.y - block.y) * (1.0f - anchorRow(childAlignment))};
    const std::vector<UiRect*> children = layoutChildren(entity());
    if (kind == Kind::Grid) {
        // Must match the column count in contentSize, or the block would be aligned by a size the
        // cells don't fill.
        const int perRow =
            columns > 0
                ? columns
                : std::max(1, static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x))));
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Fills row by row: at 3 per row, index 4 lands in column 1 of row 1.
            const int col = static_cast<int>(i) % perRow;
            const int row = static_cast<int>(i) / perRow;
            placeAt(*children[i],
                    {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
                    cellSize);
        }
        return;
    }
    const bool across = kind == Kind::Horizontal;
    float cursor = 0.0f;
    for (UiRect* c : children) {
        Vector2 s = c->size();
        // Stretches only across the group; the size along it stays the child's own, so the cursor
        // still agrees with contentSize.
        if (controlChildSize) {
            (across ? s.y : s.x) = across ? inner.y : inner.x;
        }
        // Children thinner than the block line up inside it by the same alignment.
        const Vector2 corner =
            across
                ? Vector2{start.x + cursor,
                          controlChildSize ? paddingTop
                                           : start.y + (block.y - s.y) * (1.0f - anchorRow(childAlignment))}
                : Vector2{controlChildSize ? paddingLeft
                                           : start.x + (block.x - s.x) * anchorColumn(childAlignment),
                          start.y + cursor};
        placeAt(*c, corner, s);
        // Sizes 20 and 30 with spacing 5 start at 0 and 25, and a third child at 60.
        cursor += (across ? s.x + spacing.x : s.y + spacing.y);
    }
}

} // namespace engine
