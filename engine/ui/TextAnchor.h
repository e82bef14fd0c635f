#pragma once

namespace engine {

/// Where content sits inside a rectangle: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 for left, 0.5 for centre, 1 for right.
constexpr float anchorColumn(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
/// 1 for upper, 0.5 for middle, 0 for lower.
constexpr float anchorRow(TextAnchor a) {
    return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace engine
