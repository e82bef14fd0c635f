#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: corner (x, y) at its minimum, then width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// Largest x and y inside the rectangle.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    /// True when p lies inside, the minimum edges included and the maximum ones excluded.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    /// Exact equality.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
