/*
 * Adapts the renderer's baked font atlases to the UI's font interface. Metrics come from the
 * regular face, while glyphs and kerning come from the face asked for.
 */
#include "engine/ui/DejaVuFont.h"

#include "engine/render/FontAtlas.h"

namespace engine {

namespace {
const FontAtlas& face(bool bold) {
    return FontAtlas::get(bold ? FontAtlas::Style::Bold : FontAtlas::Style::Regular);
}
} // namespace

const DejaVuFont& DejaVuFont::shared() {
    static const DejaVuFont font;
    return font;
}

// Both faces are baked at one size, so the regular face's metrics serve for the bold one too.
float DejaVuFont::pixelSize() const {
    // Descent is signed in the atlas, negative below the baseline: ascent 30 and descent -8 give a
    // size of 38, and descent() returns 8.
    return face(false).ascent() - face(false).descent();
}

float DejaVuFont::ascent() const {
    return face(false).ascent();
}

float DejaVuFont::descent() const {
    return -face(false).descent();
}

float DejaVuFont::lineHeight() const {
    return face(false).lineHeight();
}

bool DejaVuFont::glyph(char32_t c, bool bold, UiGlyph& out) const {
    const FontAtlas& atlas = face(bold);
    const FontAtlas::Glyph* g = atlas.glyph(c);
    if (!g) {
        return false;
    }
    out.advance = g->advance;
    // The atlas stores two corners; the box wants a corner plus width and height.
    out.box = {g->min.x, g->min.y, g->max.x - g->min.x, g->max.y - g->min.y};
    out.uvMin = g->uvMin;
    out.uvMax = g->uvMax;
    out.texture = atlas.texture().get();
    return true;
}

float DejaVuFont::kerning(char32_t a, char32_t b, bool bold) const {
    return face(bold).kerning(a, b);
}

} // namespace engine
