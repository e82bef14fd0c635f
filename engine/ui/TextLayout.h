#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/TextAnchor.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;
class UiFont;

/// How a text is set inside its rectangle.
struct TextSettings {
    /// Glyphs and metrics; nothing is laid out without one.
    const UiFont* font = nullptr;
    /// Size in canvas units of a line's em.
    float fontSize = 14.0f;
    /// The whole text in the bold face.
    bool bold = false;
    /// Where the block of lines sits in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Reads `<b>`, `<color=...>` and the other tags as markup.
    bool richText = true;
    /// Breaks lines at the rectangle's width (else lines run past it).
    bool wrap = true;
    /// Drops lines that do not fit below the rectangle (else they overflow).
    bool truncate = true;
    /// Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
    /// Picks the largest size in [minSize, maxSize] at which the text fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    /// Colour of characters without a colour tag.
    Color color = Color::white();

    /// Exact equality, to tell when a laid-out text must be set again.
    bool operator==(const TextSettings&) const = default;
};

/// One placed glyph: its box in the rectangle's space and where it is in its texture.
struct LaidGlyph {
    /// Box in the rectangle's space, texture corners (lower-left, upper-right), colour and texture.
    Rect box;
    Vector2 uvMin;
    Vector2 uvMax;
    Color color;
    const Texture* texture = nullptr;
    bool italic = false;
    /// The colour came from a colour tag.
    bool colorTagged = false;
};

/// A text set into a rectangle.
struct TextLayoutResult {
    /// The glyphs to draw, in reading order.
    std::vector<LaidGlyph> glyphs;
    /// The size used (the best fit's choice, or the settings' size).
    float fontSize = 0.0f;
    /// Lines shown.
    int lineCount = 0;
    /// Width of the widest line and height of all lines, before any truncation.
    Vector2 extent;
    /// Whether everything fitted inside the rectangle.
    bool fits = true;
    /// Pen position after the last character, at the bottom of its line, and the line's height: where a
    /// caret goes.
    Vector2 caret;
    float caretHeight = 0.0f;
};

/// Sets text into rectangles: line breaking at spaces, alignment, truncation and best fit.
class TextLayout {
public:
    /// Lays `text` out inside `rect` (in the element's own space).
    static TextLayoutResult layout(std::string_view text, const TextSettings& settings, const Rect& rect);
};

} // namespace engine
