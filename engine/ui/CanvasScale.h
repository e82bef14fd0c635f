#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

/// Sets its canvas's scale factor from the screen size, so a layout made for one resolution fits others.
class CanvasScale : public Component {
public:
    /// How the scale follows the screen.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// How the scale follows the screen.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// The resolution the layout was made for.
    Vector2 referenceResolution{1920.0f, 1080.0f};
    /// 0 scales by the width ratio, 1 by the height ratio; in between blends the two logarithmically.
    float matchWidthOrHeight = 0.0f;
    /// The scale used in constant-pixel-size mode.
    float scaleFactor = 1.0f;

    /// The scale factor for a screen of that size.
    float scaleFor(Vector2 screen) const;
    /// The scale that fits `reference` to `screen` with the width/height blend `match`.
    static float matchScale(Vector2 screen, Vector2 reference, float match);
    /// Writes the scale factor for the canvas's screen into the canvas.
    void apply(Canvas& canvas) const;
};

} // namespace engine
