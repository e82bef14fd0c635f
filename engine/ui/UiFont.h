#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

/// Where one glyph of a font sits in its texture and how it is placed on a line.
struct UiGlyph {
    /// Pen advance to the next glyph, in the font's pixels.
    float advance = 0.0f;
    /// The glyph's box relative to the pen on the baseline (y up), in the font's pixels; empty for spaces.
    Rect box;
    /// Texture coordinates at the box's lower-left and upper-right corners.
    Vector2 uvMin;
    Vector2 uvMax;
    /// The texture holding the glyph.
    const Texture* texture = nullptr;
};

/// The glyphs and line metrics text is laid out with. Metrics are given for `pixelSize`; text of any size
/// scales them.
class UiFont {
public:
    virtual ~UiFont() = default;

    /// The size, in pixels, the metrics below are given for.
    virtual float pixelSize() const = 0;
    /// Height above the baseline that capitals and ascenders reach.
    virtual float ascent() const = 0;
    /// Depth below the baseline that descenders reach (positive).
    virtual float descent() const = 0;
    /// Distance from one baseline to the next.
    virtual float lineHeight() const = 0;
    /// The glyph of a character in the regular or bold face; false when the font has none.
    virtual bool glyph(char32_t c, bool bold, UiGlyph& out) const = 0;
    /// Extra advance between two characters.
    virtual float kerning(char32_t, char32_t, bool) const { return 0.0f; }

    /// The font texts use when none is set; null until one is installed.
    static const UiFont* defaultFont();
    /// Installs the default font (the UI system does this at start-up; tests install their own).
    static void setDefaultFont(const UiFont* font);
};

} // namespace engine
