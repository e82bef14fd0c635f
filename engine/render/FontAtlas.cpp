/*
 * Bakes a fixed set of characters into one coverage bitmap and answers layout questions from the
 * result. The constructor does the heavy work in order: read the file, take the line metrics, pack
 * the glyphs, fill the glyph table, then hand the bitmap to a texture. Nothing changes the table
 * afterwards, so glyph lookups and measuring only read it. Kerning still goes back to the font
 * itself, which is why the file's bytes stay in fontData_: info_ points into them.
 */
#include "engine/render/FontAtlas.h"

#include "engine/util/Log.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stb_truetype.h>

namespace engine {

namespace {

// Quotes, dashes, bullet, ellipsis, euro, trade mark, arrows, star and tick beyond Latin-1.
constexpr int kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                           0x2122, 0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2606, 0x2713, 0xFFFD};
// Empty texels between packed glyphs, so filtered sampling at one glyph's edge does not pick up
// its neighbour.
constexpr int kPadding = 2;
constexpr char32_t kReplacement = 0xFFFD;

} // namespace

FontAtlas::FontAtlas(const std::filesystem::path& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    info_ = std::make_unique<stbtt_fontinfo>();
    // stbtt_InitFont is given no length, so the empty check, which also catches a file that did
    // not open, has to come first.
    if (fontData_.empty() || stbtt_InitFont(info_.get(), fontData_.data(), 0) == 0) {
        Log::error("Cannot read the font " + fontFile.string() + "; text stays blank");
        // A one-pixel texture keeps texture() non-null, while the empty glyph table makes loaded()
        // false and stops kerning from using info_.
        texture_ = std::make_shared<Texture>(Image(1, 1));
        return;
    }
    // Turns font units into baked pixels so that ascent minus descent is 48. With an ascent of
    // 1900 and a descent of -500 units the scale is 48 / 2400 = 0.02, giving 38 and -10 pixels.
    scale_ = stbtt_ScaleForPixelHeight(info_.get(), kBakedPixels);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * scale_;
    descent_ = static_cast<float>(descent) * scale_;
    lineGap_ = static_cast<float>(gap) * scale_;

    std::vector<int> codepoints;
    // Printable ASCII here and the upper half of Latin-1 below; the control codes 127 to 159
    // between them have no glyphs to draw.
    for (int c = 32; c < 127; ++c) {
        codepoints.push_back(c);
    }
    for (int c = 160; c < 256; ++c) {
        codepoints.push_back(c);
    }
    codepoints.insert(codepoints.end(), std::begin(kExtras), std::end(kExtras));
    // Runs parallel to codepoints, and starts zeroed so that slots the packer skips can be
    // recognised later.
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_range range{};
    range.font_size = kBakedPixels;
    range.array_of_unicode_codepoints = codepoints.data();
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();

    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, kPadding, nullptr);
    // Oversampling keeps edges smooth when text is drawn smaller than baked.
    stbtt_PackSetOversampling(&pack, 2, 2);
    // Otherwise a character the font lacks would be baked as its "missing" box, and measure would
    // never fall back to '?'.
    stbtt_PackSetSkipMissingCodepoints(&pack, 1);
    stbtt_PackFontRanges(&pack, fontData_.data(), 0, &range, 1);
    stbtt_PackEnd(&pack);

    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        // Still zero means the font has no such character; leaving it out of the table makes
        // glyph() return null.
        if (p.x1 == 0 && p.y1 == 0 && p.xadvance == 0.0f) {
            continue;
        }
        // The pen starts at the origin for each glyph, so the quad's corners come out relative to
        // it.
        float x = 0.0f;
        float y = 0.0f;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed.data(), kAtlasSize, kAtlasSize, static_cast<int>(i), &x, &y, &q, 0);
        if (stbtt_IsGlyphEmpty(info_.get(), stbtt_FindGlyphIndex(info_.get(), codepoints[i])) != 0) {
            // Blank glyphs (spaces) only move the pen.
            glyphs_[static_cast<char32_t>(codepoints[i])] = {{}, {}, {}, {}, p.xadvance};
            continue;
        }
        // The packer's y grows down the bitmap; ours grows up, and v is 0 at the texture's last row.
        glyphs_[static_cast<char32_t>(codepoints[i])] = {
            {q.x0, -q.y1}, {q.x1, -q.y0}, {q.s0, 1.0f - q.t1}, {q.s1, 1.0f - q.t0}, p.xadvance};
    }

    // Only the coverage is kept, a quarter of the picture: the texture makes its white pixels from it
    // when uploaded and lets them go after.
    auto kept = std::make_shared<const std::vector<unsigned char>>(std::move(coverage));
    // The lambda shares ownership of the coverage, which therefore outlives the constructor. It
    // holds 1 MiB, against 4 MiB for the RGBA picture made from it.
    auto paint = [kept] {
        std::vector<std::uint8_t> rgba(kept->size() * 4, 255);
        for (std::size_t i = 0; i < kept->size(); ++i) {
            // Colour stays at the 255 it was filled with; only each fourth byte, the alpha, is
            // replaced.
            rgba[i * 4 + 3] = (*kept)[i];
        }
        return Image(kAtlasSize, kAtlasSize, std::move(rgba));
    };
    texture_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, std::move(paint), Texture::Filter::Trilinear,
                                         Texture::Wrap::Clamp);
}

// Defined here because the header only forward-declares stbtt_fontinfo, and unique_ptr needs the
// complete type to delete it.
FontAtlas::~FontAtlas() = default;

const FontAtlas& FontAtlas::get(Style style) {
    if (style == Style::Bold) {
        // A separate static inside each path means that a style nobody asks for is never read or
        // baked.
        static const FontAtlas bold(fontFile(Style::Bold));
        return bold;
    }
    static const FontAtlas regular(fontFile(Style::Regular));
    return regular;
}

std::filesystem::path FontAtlas::fontFile(Style style) {
    const std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    return folder / (style == Style::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
}

const FontAtlas::Glyph* FontAtlas::glyph(char32_t c) const {
    const auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The font gives the adjustment in its own units, so it is scaled like the other metrics; a
// negative result pulls the pair together.
float FontAtlas::kerning(char32_t left, char32_t right) const {
    if (!loaded()) {
        return 0.0f;
    }
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

// Sums advances plus the kerning between neighbours: advances of 30 and 28 with a kerning of -3
// measure 55. An empty line is 0, and a character adds no advance if '?' is missing too.
float FontAtlas::measure(std::u32string_view line) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Glyph* g = glyph(line[i]);
        if (g == nullptr) {
            g = glyph(U'?');
        }
        if (g != nullptr) {
            width += g->advance;
        }
        if (i + 1 < line.size()) {
            width += kerning(line[i], line[i + 1]);
        }
    }
    return width;
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. E2 82
// AC starts with 2, becomes 0x82, then 0x20AC, the euro sign.
std::u32string FontAtlas::decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before the loop can read past it.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms and surrogates are malformed too.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        // kMinimum is indexed by the continuation count: C0 80 decodes to 0, below the 0x80 a
        // two-byte form must reach, so it is refused.
        if (!ok || c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips one byte only, so good text after a broken sequence survives: E2 82 41 gives
            // two replacements and then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace engine
