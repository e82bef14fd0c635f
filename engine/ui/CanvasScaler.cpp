#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

float CanvasScaler::scaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor;
    }
    return matchScale(screen, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::matchScale(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space makes a half-way match treat doubling the width like doubling the height.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(mathf::lerp(byWidth, byHeight, match));
}

void CanvasScaler::apply(Canvas& canvas) const {
    canvas.setScaleFactor(scaleFor(canvas.screenSize()));
}

} // namespace engine
