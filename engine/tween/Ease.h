#pragma once

namespace engine {

/// Shapes of a tween's progress over time. In* start slow, Out* end slow, InOut* do both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Parameters of the back and elastic shapes.
struct EaseShape {
    /// Overshoot used by the default back shapes.
    static constexpr float kDefaultOvershoot = 1.70158f;

    /// How far the back shapes pull past their ends.
    float overshoot = kDefaultOvershoot;
    /// Peak of the elastic swing; values below 1 count as 1.
    float amplitude = 1.0f;
    /// Length of one elastic swing as a fraction of the tween; 0 picks the usual 0.3 (0.45 for InOut).
    float period = 0.0f;
};

/// The eased progress for a linear progress t in [0, 1]; exactly 0 and 1 at the ends.
float evaluateEase(Ease ease, float t, const EaseShape& shape = {});

} // namespace engine
