#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

/// A TrueType font baked into one texture: Latin-1 and the common typographic extras, with metrics
/// and kerning, for 3D text and the UI toolkit. Sizes are pixels at the baked size; scale them to the
/// size drawn. The texture is white with the glyph coverage in alpha.
class FontAtlas {
public:
    /// The DejaVu Sans faces we ship with.
    enum class Style { Regular, Bold };
    /// Glyph height (ascender to descender) baked, in pixels.
    static constexpr float kBakedPixels = 48.0f;
    /// Texels along a side of the atlas.
    static constexpr int kAtlasSize = 1024;

    /// Where one glyph sits and where it is in the texture.
    struct Glyph {
        /// Corners relative to the pen on the baseline, x right, y up.
        Vector2 min;
        Vector2 max;
        /// Texture coordinates of those corners.
        Vector2 uvMin;
        Vector2 uvMax;
        /// How far the pen moves after it.
        float advance = 0.0f;
    };

    /// Bakes the font file; a missing or broken file leaves the atlas empty, with one log line.
    explicit FontAtlas(const std::filesystem::path& fontFile);
    /// Keeps the font file's bytes for kerning until it goes.
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// The shared atlas of a style, baked on first use.
    static const FontAtlas& get(Style style);
    /// Where the DejaVu fonts are installed.
    static std::filesystem::path fontFile(Style style);

    /// False when the font could not be read: every glyph is missing then.
    bool loaded() const { return !glyphs_.empty(); }
    /// Above and below the baseline (descent is negative).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    /// Baseline to baseline.
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    /// The glyph of a code point, or null when it was not baked.
    const Glyph* glyph(char32_t c) const;
    /// Extra pen movement between two neighbours.
    float kerning(char32_t left, char32_t right) const;
    /// Width of one line of text; missing glyphs count as '?'.
    float measure(std::u32string_view line) const;
    /// White with the glyphs' coverage in alpha.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Code points of UTF-8 text; a malformed byte reads as U+FFFD.
    static std::u32string decodeUtf8(std::string_view text);

private:
    std::vector<unsigned char> fontData_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
