#pragma once

#include <string>

namespace engine {

/// What a controller parameter holds. A trigger is a bool that the transition using it clears.
enum class AnimatorParameterType { Bool, Float, Int, Trigger };

/// A named controller parameter and the value every animator starts with.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    double defaultValue = 0.0;
};

} // namespace engine
