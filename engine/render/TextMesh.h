#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace engine {

/// Text standing in the world, in its object's x-y plane and read from -z (facing a camera that
/// looks along +z). Lines break at '\n'. The glyph mesh is rebuilt only when what it shows changes.
class TextMesh final : public Drawable {
public:
    /// Which point of the text block sits on the object's origin.
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    /// How lines line up with each other.
    enum class Alignment { Left, Center, Right };

    /// Text neither casts nor receives shadows.
    TextMesh();

    /// UTF-8 text.
    std::string text;
    FontAtlas::Style fontStyle = FontAtlas::Style::Regular;
    /// Height of one line in world units.
    float characterSize = 1.0f;
    /// Multiplier of the distance between baselines.
    float lineSpacing = 1.0f;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Left;
    /// Colour of the glyphs; its alpha fades them.
    Color color = Color::white();

    /// The glyph quads for the current settings, in the object's space.
    const Mesh& mesh();

    /// One draw of the glyph mesh at the object's pose.
    void collect(DrawList& out) override;

private:
    void rebuild();

    std::shared_ptr<Mesh> mesh_;
    std::string builtText_;
    FontAtlas::Style builtStyle_ = FontAtlas::Style::Regular;
    float builtSize_ = -1.0f;
    float builtSpacing_ = -1.0f;
    Anchor builtAnchor_ = Anchor::MiddleCenter;
    Alignment builtAlignment_ = Alignment::Left;
    Color builtColor_;
};

} // namespace engine
