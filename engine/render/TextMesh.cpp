/*
 * Turns a string and its layout settings into a mesh of textured quads and submits that mesh for
 * drawing. collect() asks mesh() for an up-to-date mesh, which compares the public settings with
 * the built copies and calls rebuild() on a difference. rebuild() decodes the text, splits it into
 * lines, lays out glyphs in the atlas's baked pixels and scales them to world units. Colour goes
 * into the vertices, so differently coloured texts can share one material.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The first call builds both materials, and the function statics then keep them alive, so
// collect() can pass a raw pointer to the draw list.
std::shared_ptr<Material> textMaterial(FontAtlas::Style style) {
    const auto make = [](FontAtlas::Style s) {
        auto m = std::make_shared<Material>(Material::Shader::Particle);
        m->setMainTexture(FontAtlas::get(s).texture());
        m->setBlend(Material::Blend::Alpha);
        return m;
    };
    static const auto regular = make(FontAtlas::Style::Regular);
    static const auto bold = make(FontAtlas::Style::Bold);
    return style == FontAtlas::Style::Bold ? bold : regular;
}

std::vector<std::u32string> splitLines(const std::u32string& text) {
    // Starting with one line means empty text still yields a line, so lines.size() - 1 in
    // rebuild() cannot wrap below zero.
    std::vector<std::u32string> lines(1);
    for (const char32_t c : text) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    return lines;
}

} // namespace

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>()) {
    castShadows = false;
    receiveShadows = false;
}

const Mesh& TextMesh::mesh() {
    // The built size and spacing start at -1, so the first call with default settings rebuilds
    // even for empty text.
    if (text != builtText_ || fontStyle != builtStyle_ || characterSize != builtSize_ ||
        lineSpacing != builtSpacing_ || anchor != builtAnchor_ || alignment != builtAlignment_ ||
        !(color == builtColor_)) {
        rebuild();
    }
    return *mesh_;
}

void TextMesh::rebuild() {
    builtText_ = text;
    builtStyle_ = fontStyle;
    builtSize_ = characterSize;
    builtSpacing_ = lineSpacing;
    builtAnchor_ = anchor;
    builtAlignment_ = alignment;
    builtColor_ = color;

    const FontAtlas& font = FontAtlas::get(fontStyle);
    const std::vector<std::u32string> lines = splitLines(FontAtlas::decodeUtf8(text));
    // Work in baked pixels, then scale so one line is characterSize tall.
    const float advanceY = font.lineHeight() * lineSpacing;
    float widest = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, font.measure(line));
    }
    const float blockHeight =
        font.ascent() - font.descent() + advanceY * static_cast<float>(lines.size() - 1);
    // This relies on Anchor listing three columns per row: LowerCenter is 7, so column 1 and row
    // 2, which puts left at -widest / 2 and top at blockHeight.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const float left = column == 0 ? 0.0f : (column == 1 ? -widest * 0.5f : -widest);
    const float top = row == 0 ? 0.0f : (row == 1 ? blockHeight * 0.5f : blockHeight);
    const float scale = font.lineHeight() > 0.0f ? characterSize / font.lineHeight() : 0.0f;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::u32string& line = lines[l];
        const float width = font.measure(line);
        // Shifts a line within the widest one: with widest 100 and width 60, Center starts 20
        // further right and Right 40.
        float pen =
            left + (alignment == Alignment::Left
                        ? 0.0f
                        : (alignment == Alignment::Center ? (widest - width) * 0.5f : widest - width));
        const float baseline = top - font.ascent() - advanceY * static_cast<float>(l);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const FontAtlas::Glyph* g = font.glyph(line[i]);
            // An unknown character is drawn as '?'; if the font lacks that too, it is skipped and
            // the pen stays put.
            if (g == nullptr) {
                g = font.glyph(U'?');
            }
            if (g == nullptr) {
                continue;
            }
            // A glyph without width adds no quad but still advances the pen.
            if (g->max.x > g->min.x) {
                const auto base = static_cast<std::uint32_t>(vertices.size());
                const float x0 = (pen + g->min.x) * scale;
                const float x1 = (pen + g->max.x) * scale;
                const float y0 = (baseline + g->min.y) * scale;
                const float y1 = (baseline + g->max.y) * scale;
                // Corners run lower left, upper left, upper right, lower right; the uv list below
                // must keep the same order.
                vertices.insert(vertices.end(),
                                {{x0, y0, 0.0f}, {x0, y1, 0.0f}, {x1, y1, 0.0f}, {x1, y0, 0.0f}});
                uv.insert(uv.end(), {g->uvMin, {g->uvMin.x, g->uvMax.y}, g->uvMax, {g->uvMax.x, g->uvMin.y}});
                triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            pen += g->advance + (i + 1 < line.size() ? font.kerning(line[i], line[i + 1]) : 0.0f);
        }
    }
    std::vector<Color> colors(vertices.size(), color);
    std::vector<Vector3> normals(vertices.size(), Vector3::back());
    mesh_->setVertices(std::move(vertices));
    mesh_->setNormals(std::move(normals));
    mesh_->setUv(std::move(uv));
    mesh_->setColors(std::move(colors));
    mesh_->setTriangles(std::move(triangles));
}

void TextMesh::collect(DrawList& out) {
    // Testing for the shadow pass first avoids a rebuild there. The mesh() call also refreshes
    // mesh_, which is used directly below.
    if (out.forShadows() || mesh().triangleCount() == 0) {
        return;
    }
    const Matrix4x4 model = transform().localToWorldMatrix();
    out.add({mesh_.get(), textMaterial(fontStyle).get(), model, false, false, sortingOrder},
            mesh_->bounds().transformed(model));
}

} // namespace engine
