#include "engine/ui/CanvasScale.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScale::scaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    return matchScale(screen, referenceResolution, matchWidthOrHeight);
}

float CanvasScale::matchScale(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space makes a half-way match treat doubling the width like doubling the height.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(math::lerp(byWidth, byHeight, match));
}

void CanvasScale::apply(Canvas& canvas) const {
    canvas.setScaleFactor(scaleFor(canvas.screenSize()));
}

} // namespace engine
