/*
 * Turns elapsed time into the new camera's blend share through a clamped easing curve.
 */
#include "engine/camera/CameraBlendDefinition.h"

#include "engine/math/Math.h"

namespace engine {

float CameraBlendDefinition::amountAt(float elapsed) const {
    // Handled first so that the division below never sees a zero or negative length.
    if (isCut()) {
        return 1.0f;
    }
    const float t = math::clamp01(elapsed / seconds);
    switch (style) {
    case CameraBlendStyle::Cut:
    case CameraBlendStyle::Linear:
        return t;
    case CameraBlendStyle::EaseInOut:
        return t * t * (3.0f - 2.0f * t);
    case CameraBlendStyle::EaseIn:
        return t * t;
    case CameraBlendStyle::EaseOut:
        return t * (2.0f - t);
    }
    return t;
}

} // namespace engine
