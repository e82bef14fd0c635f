#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle: corner (x, y) at its minimum, then width and height.
struct Rect {
    /// Lowest corner, then size.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    /// Largest x and y inside the rectangle.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    /// Exact equality.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
