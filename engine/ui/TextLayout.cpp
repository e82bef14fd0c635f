/*
 * Sets styled text into a rectangle and returns positioned glyph boxes, the measured extent and a
 * caret. Markup is parsed into styled characters, breakLines() gives them pen positions line by
 * line, and layoutAtSize() then stacks the lines downwards from an aligned top edge, with y
 * growing upwards. Best fit repeats that whole pass at different sizes. Font metrics are in font
 * pixels and are scaled by character size over the font's pixel size.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/RichText.h"
#include "engine/ui/UiFont.h"

#include <algorithm>

namespace engine {

namespace {

// One character with its glyph; x is the pen position from the start of its line, before
// alignment, and scale converts font pixels to layout units.
struct Placed {
    StyledChar ch;
    UiGlyph glyph;
    float scale = 1.0f;
    float x = 0.0f;
};

// size is the largest character size on the line and starts at the base size, so an empty line
// still has height.
struct Line {
    std::vector<Placed> items;
    float width = 0.0f;
    float size = 0.0f;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Width of a line up to its last visible character: trailing spaces do not push alignment.
float visibleWidth(const std::vector<Placed>& items) {
    // The last visible character's right edge is the width; a line of nothing but spaces measures
    // 0.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!isSpace(it->ch.code)) {
            return it->x + it->glyph.advance * it->scale;
        }
    }
    return 0.0f;
}

std::vector<Line> breakLines(const std::vector<StyledChar>& chars, const UiFont& font, float baseSize,
                             bool wrap, float width) {
    // Starting with one line keeps back() valid and gives empty text a line for the caret to stand
    // on.
    std::vector<Line> lines(1);
    lines.back().size = baseSize;
    float pen = 0.0f;
    char32_t previous = 0;
    for (const StyledChar& c : chars) {
        Line* line = &lines.back();
        if (c.code == U'\n') {
            line->width = visibleWidth(line->items);
            lines.emplace_back();
            lines.back().size = baseSize;
            pen = 0.0f;
            previous = 0;
            continue;
        }
        Placed p{c, {}, c.size / font.pixelSize(), 0.0f};
        // Falls back to a question mark; when the font lacks that too, the character is dropped
        // and takes no room.
        if (!font.glyph(c.code, c.bold, p.glyph) && !font.glyph(U'?', c.bold, p.glyph)) {
            continue;
        }
        if (previous != 0) {
            pen += font.kerning(previous, c.code, c.bold) * p.scale;
        }
        const float end = pen + p.glyph.advance * p.scale;
        // Spaces may hang over the edge without causing a break. A line must already hold
        // something, so a glyph wider than the rectangle stays on its line instead of leaving an
        // empty one before it. The small tolerance absorbs rounding.
        if (wrap && !isSpace(c.code) && end > width + 1e-3f && !line->items.empty()) {
            // Break after the last space of the line when there is one, else mid-word.
            auto space = std::find_if(line->items.rbegin(), line->items.rend(),
                                      [](const Placed& q) { return isSpace(q.ch.code); });
            std::vector<Placed> carried;
            if (space != line->items.rend()) {
                // base() points just past the space found, so the space stays behind and the
                // unfinished word moves. If the y of "to day" overflows, "to " stays, "da" is
                // carried over and y follows it.
                const auto cut = space.base();
                carried.assign(cut, line->items.end());
                line->items.erase(cut, line->items.end());
            }
            line->width = visibleWidth(line->items);
            lines.emplace_back();
            // Adding a line can reallocate the vector, so the old pointer must not be used any
            // more.
            line = &lines.back();
            line->size = baseSize;
            pen = 0.0f;
            for (Placed& q : carried) {
                q.x = pen;
                pen += q.glyph.advance * q.scale;
                line->size = std::max(line->size, q.ch.size);
                line->items.push_back(q);
            }
        }
        p.x = pen;
        pen += p.glyph.advance * p.scale;
        line->size = std::max(line->size, c.size);
        line->items.push_back(p);
        previous = c.code;
    }
    // The last line is ended by neither a newline nor a wrap, so its width is set here.
    lines.back().width = visibleWidth(lines.back().items);
    return lines;
}

TextLayoutResult layoutAtSize(std::string_view text, const TextSettings& s, const Rect& rect, float size) {
    TextLayoutResult out;
    out.fontSize = size;
    const UiFont& font = *s.font;
    StyledChar base;
    base.bold = s.bold;
    base.color = s.color;
    base.size = size;
    const std::vector<Line> lines =
        breakLines(RichText::parse(text, s.richText, base), font, size, s.wrap, rect.width);

    const float unit = 1.0f / font.pixelSize();
    float blockHeight = 0.0f;
    for (const Line& l : lines) {
        out.extent.x = std::max(out.extent.x, l.width);
        blockHeight += font.lineHeight() * l.size * unit * s.lineSpacing;
    }
    // The last line needs only its ascent and descent, not the gap below it.
    const float lastSize = lines.back().size * unit;
    // With ascent 8, descent 2, line height 12, spacing 1 and two lines at scale 1, the sum is 24
    // and this takes off 2, leaving 22.
    blockHeight += (font.ascent() + font.descent() - font.lineHeight() * s.lineSpacing) * lastSize;
    out.extent.y = blockHeight;
    // Wrapped text is judged by height alone, since its width was already dealt with by breaking
    // lines. The extent covers all lines, including those truncated below.
    out.fits = (s.wrap || out.extent.x <= rect.width + 1e-3f) && blockHeight <= rect.height + 1e-3f;

    const float row = anchorRow(s.alignment);
    const float column = anchorColumn(s.alignment);
    // For a rectangle from 0 to 100 and a block 40 high, the top is at 100 for upper, 70 for
    // middle and 40 for lower.
    const float top = rect.y + rect.height * row + blockHeight * (1.0f - row);
    float lineTop = top;
    for (const Line& l : lines) {
        const float k = l.size * unit;
        const float baseline = lineTop - font.ascent() * k;
        // The first line always shows, so a label a little too short for its font still reads.
        if (s.truncate && out.lineCount > 0 && baseline - font.descent() * k < rect.y - 1e-3f) {
            break;
        }
        const float x0 = rect.x + (rect.width - l.width) * column;
        for (const Placed& p : l.items) {
            // Glyphs without an area, such as spaces, have already moved the pen and need no quad.
            if (p.glyph.box.width > 0.0f && p.glyph.box.height > 0.0f) {
                const Rect& b = p.glyph.box;
                out.glyphs.push_back({{x0 + p.x + b.x * p.scale, baseline + b.y * p.scale, b.width * p.scale,
                                       b.height * p.scale},
                                      p.glyph.uvMin,
                                      p.glyph.uvMax,
                                      p.ch.color,
                                      p.glyph.texture,
                                      p.ch.italic,
                                      p.ch.colorTagged});
            }
        }
        // Overwritten for each line shown, so it ends up after the last one. It uses the last
        // character's advance rather than the line's width, so trailing spaces move the caret.
        out.caret = {x0 + (l.items.empty()
                               ? 0.0f
                               : l.items.back().x + l.items.back().glyph.advance * l.items.back().scale),
                     baseline - font.descent() * k};
        out.caretHeight = (font.ascent() + font.descent()) * k;
        ++out.lineCount;
        lineTop -= font.lineHeight() * k * s.lineSpacing;
    }
    return out;
}

} // namespace

TextLayoutResult TextLayout::layout(std::string_view text, const TextSettings& settings, const Rect& rect) {
    if (!settings.font || settings.font->pixelSize() <= 0.0f) {
        return {};
    }
    if (!settings.bestFit) {
        return layoutAtSize(text, settings, rect, settings.fontSize);
    }
    // The largest whole size that fits; fitting only gets harder as the size grows, so halve the range.
    int lo = std::max(1, settings.minSize);
    // A maximum below the minimum collapses the range to the minimum.
    int hi = std::max(lo, settings.maxSize);
    // Also the answer when nothing fits: the smallest size is returned even if it overflows.
    TextLayoutResult best = layoutAtSize(text, settings, rect, static_cast<float>(lo));
    while (lo < hi) {
        // Rounds up so that lo = mid always advances: for 10 and 11 mid is 11, whereas rounding
        // down would give 10 and never end. From 10 to 40 it tries 25 first, then 33 if that fits.
        const int mid = (lo + hi + 1) / 2;
        TextLayoutResult attempt = layoutAtSize(text, settings, rect, static_cast<float>(mid));
        if (attempt.fits) {
            lo = mid;
            best = std::move(attempt);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace engine
