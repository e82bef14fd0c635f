/*
 * Lays out a label and turns its glyphs into tinted quads. The public fields are gathered into a
 * TextSettings, layout keeps the last result for as long as its inputs compare equal, and
 * populateMesh draws from that result. Colour, outline and shadow are applied only while drawing,
 * so changing them needs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiFont.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

#include <array>

namespace engine {

namespace {
// How far italics lean: horizontal shift of a glyph's top per unit of its height.
constexpr float kItalicSlant = 0.2f;

void addGlyph(UiMesh& mesh, const LaidGlyph& g, Vector2 offset, Color color) {
    mesh.useTexture(g.texture);
    const Rect& b = g.box;
    // Only the top two corners shift, which makes the box a parallelogram: a glyph 20 high leans 4
    // to the right.
    const float lean = g.italic ? b.height * kItalicSlant : 0.0f;
    const float x = b.x + offset.x;
    const float y = b.y + offset.y;
    mesh.addQuad({{x, y}, g.uvMin, color}, {{x + lean, y + b.height}, {g.uvMin.x, g.uvMax.y}, color},
                 {{x + b.width + lean, y + b.height}, g.uvMax, color},
                 {{x + b.width, y}, {g.uvMax.x, g.uvMin.y}, color});
}

Color withAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}
} // namespace

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font ? font : UiFont::defaultFont();
    s.fontSize = static_cast<float>(fontSize);
    s.bold = fontStyle == FontStyle::Bold;
    s.alignment = alignment;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    s.truncate = verticalOverflow == VerticalOverflow::Truncate;
    s.lineSpacing = lineSpacing;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    // Laid out in white and tinted when drawn, so a fading label is not set again every frame.
    s.color = Color::white();
    return s;
}

const TextLayoutResult& Text::layout() const {
    const TextSettings s = settings();
    const Rect r = uiRect().rect();
    // Compares copies of the inputs, so the public fields can be changed without any notice to
    // this class. A new layout overwrites cached_, so a reference returned earlier then shows the
    // new result.
    if (!cacheValid_ || cachedText_ != text_ || !(cachedSettings_ == s) || !(cachedRect_ == r)) {
        cached_ = TextLayout::layout(text_, s, r);
        cachedText_ = text_;
        cachedSettings_ = s;
        cachedRect_ = r;
        cacheValid_ = true;
    }
    return cached_;
}

Vector2 Text::preferredSize() const {
    // Lays out afresh without touching the cache, with everything that depends on the rectangle's
    // size turned off, which is why an empty rectangle will do.
    TextSettings s = settings();
    s.wrap = false;
    s.truncate = false;
    s.bestFit = false;
    return TextLayout::layout(text_, s, {}).extent;
}

void Text::populateMesh(UiMesh& mesh) const {
    const TextLayoutResult& l = layout();
    auto tinted = [this](const LaidGlyph& g) {
        // A glyph coloured by markup keeps its own hue and takes only the label's alpha, so it
        // still fades with the label.
        return g.colorTagged ? withAlpha(g.color, g.color.a * color.a) : g.color * color;
    };
    if (shadowOffset != Vector2{}) {
        for (const LaidGlyph& g : l.glyphs) {
            // Alphas multiply: a shadow of 0.5 under a glyph of 0.4 is drawn at 0.2. Shadow and
            // outline go in before the face so that it lies over them.
            addGlyph(mesh, g, shadowOffset, withAlpha(shadowColor, shadowColor.a * tinted(g).a));
        }
    }
    if (outlineWidth > 0.0f) {
        const float d = outlineWidth;
        // Makes the diagonal copies as far away as the straight ones: for a width of 2, about 1.41
        // on each axis.
        const float e = d * 0.7071f;
        const std::array<Vector2, 8> around{
            {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {e, e}, {-e, e}, {e, -e}, {-e, -e}}};
        for (Vector2 o : around) {
            for (const LaidGlyph& g : l.glyphs) {
                addGlyph(mesh, g, o, withAlpha(outlineColor, outlineColor.a * tinted(g).a));
            }
        }
    }
    for (const LaidGlyph& g : l.glyphs) {
        addGlyph(mesh, g, {}, tinted(g));
    }
}

} // namespace engine
