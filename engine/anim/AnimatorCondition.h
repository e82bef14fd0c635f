#pragma once

namespace engine {

/// How a condition tests its parameter: If / IfNot for bools and triggers, Greater / Less for floats and
/// ints, Equals / NotEqual for ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition on a controller parameter (by index).
struct AnimatorCondition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold = 0.0f;
};

} // namespace engine
