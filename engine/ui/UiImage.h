#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

/// A UI element that shows a sprite: stretched, sliced (its border kept at pixel size), or filled part
/// of the way by `fillAmount` for bars, timers and gauges.
class UiImage : public Graphic {
public:
    /// How the sprite covers the rectangle.
    enum class Type { Simple, Sliced, Filled };
    /// How a filled image grows: from one side, or sweeping round a centre.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Sides for horizontal (left, right) and vertical (bottom, top) fills.
    static constexpr int kOriginLeft = 0;
    static constexpr int kOriginRight = 1;
    static constexpr int kOriginBottom = 0;
    static constexpr int kOriginTop = 1;

    /// The picture; null draws the colour alone.
    std::shared_ptr<Sprite> sprite;
    /// How the sprite covers the rectangle.
    Type type = Type::Simple;
    /// How a filled image grows.
    FillMethod fillMethod = FillMethod::Radial360;
    /// Where the fill starts: a side (horizontal, vertical), or for radial fills bottom, right, top, left
    /// (360), bottom, left, top, right (180), or the corner lower-left, upper-left, upper-right,
    /// lower-right (90).
    int fillOrigin = 0;
    /// Part shown, 0..1 (values outside are clamped).
    float fillAmount = 1.0f;
    /// Radial fills sweep clockwise when set.
    bool fillClockwise = true;
    /// Keeps the sprite's proportions inside the rectangle (simple and filled images).
    bool preserveAspect = false;
    /// Draws the middle of a sliced sprite.
    bool fillCenter = true;
    /// Scales the sliced border.
    float pixelsPerUnitMultiplier = 1.0f;

    /// Resizes the rectangle to the sprite's pixel size.
    void setNativeSize();

    void populateMesh(UiMesh& mesh) const override;

private:
    Rect drawnRect() const;
    void addSliced(UiMesh& mesh, const Rect& r) const;
    void addFilled(UiMesh& mesh, const Rect& r) const;
};

} // namespace engine
