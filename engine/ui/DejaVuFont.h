#pragma once

#include "engine/ui/UiFont.h"

namespace engine {

/// The UI's font: DejaVu Sans from the renderer's baked atlases, regular and bold. A text's size is its
/// height from ascender to descender.
class DejaVuFont : public UiFont {
public:
    /// The shared font; its atlases are baked on first use.
    static const DejaVuFont& shared();

    float pixelSize() const override;
    float ascent() const override;
    float descent() const override;
    float lineHeight() const override;
    bool glyph(char32_t c, bool bold, UiGlyph& out) const override;
    float kerning(char32_t a, char32_t b, bool bold) const override;
};

} // namespace engine
