#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// Arranges the active children of its element in a row, a column or a grid, each layout pass, and can
/// grow its own rectangle to hold them (the content of a scroll view).
class LayoutGroup : public Component {
public:
    /// How children are arranged.
    enum class Kind { Horizontal, Vertical, Grid };

    /// How children are arranged.
    Kind kind = Kind::Vertical;
    /// Space kept free inside the edges.
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    /// Gap between neighbours (x between columns, y between rows; rows and columns use their own axis).
    Vector2 spacing;
    /// Where the block of children sits when it is smaller than the space inside the padding.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// Rows and columns: stretch every child across the group's other axis.
    bool controlChildSize = false;
    /// Grids: every cell's size, and columns per row (0: as many as fit).
    Vector2 cellSize{100.0f, 100.0f};
    int columns = 0;
    /// Grows or shrinks the group along its main axis (grids: vertically) to hold its children.
    bool fitToContent = false;

    /// Places the children now (the canvas calls this every layout pass).
    void arrange();
    /// Size the children need, padding included.
    Vector2 contentSize() const;
};

} // namespace engine
