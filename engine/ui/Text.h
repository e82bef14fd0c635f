#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

class UiFont;

/// A UI label: text set inside the element's rectangle, with alignment, wrapping, best fit, markup
/// (`<b>` and friends) and an optional outline and drop shadow.
class Text : public Graphic {
public:
    /// Face of the characters outside any markup.
    enum class FontStyle { Normal, Bold };
    /// What happens to lines wider than the rectangle.
    enum class HorizontalOverflow { Wrap, Overflow };
    /// What happens to lines below the rectangle.
    enum class VerticalOverflow { Truncate, Overflow };

    /// The font; null uses the default font.
    const UiFont* font = nullptr;
    /// Size of a line's em in canvas units.
    int fontSize = 14;
    /// Face of the characters outside any markup.
    FontStyle fontStyle = FontStyle::Normal;
    /// Where the lines sit in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Reads markup tags.
    bool supportRichText = true;
    /// What happens to lines wider than the rectangle.
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    /// What happens to lines below the rectangle.
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
    /// Shrinks or grows the size within [resizeTextMinSize, resizeTextMaxSize] to fit the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    /// Outline thickness in canvas units (0: none) and colour.
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// Drop shadow offset (zero: none) and colour.
    Vector2 shadowOffset;
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    /// The text as written, markup included.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    /// The text set into the current rectangle (kept until text, settings or size change).
    const TextLayoutResult& layout() const;
    /// Width and height the text needs on one unwrapped line per paragraph.
    Vector2 preferredSize() const;

    void populateMesh(UiMesh& mesh) const override;

private:
    TextSettings settings() const;

    std::string text_;
    mutable TextLayoutResult cached_;
    mutable std::string cachedText_;
    mutable TextSettings cachedSettings_;
    mutable Rect cachedRect_;
    mutable bool cacheValid_ = false;
};

} // namespace engine
