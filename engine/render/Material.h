#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// How a surface is drawn: which shader, its colour, texture, emission and blending, plus named float
/// and colour properties the shader reads (the sky's "_Rotation", the lit shader's "_Glossiness").
/// Renderers share materials through shared_ptr.
class Material {
public:
    /// The shader programs the renderer has.
    enum class Shader {
        Lit,      ///< Sun, ambient, shadow and fog.
        Unlit,    ///< Colour and texture only, still fogged.
        Sky,      ///< The procedural sky: gradient, sun and clouds.
        Particle, ///< Unlit, tinted by vertex colour, not fogged (particles, text, lines).
    };
    /// How a surface's colour meets what is behind it.
    enum class Blend { Opaque, Alpha, Additive };

    /// Render queue of opaque surfaces and of blended ones; lower draws first.
    static constexpr int kQueueOpaque = 2000;
    static constexpr int kQueueTransparent = 3000;

    /// A new material with its own id; a copy takes every setting but not the id.
    explicit Material(Shader shader = Shader::Lit, Color color = Color::white());
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    /// A copy with its own id, e.g. for a renderer that changes its colour alone.
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }
    /// Unique for the process; draws are grouped by it.
    std::uint64_t id() const { return id_; }

    /// The program it is drawn with.
    Shader shader() const { return shader_; }
    void setShader(Shader s) { shader_ = s; }
    /// Main colour, multiplied with the texture and the vertex colours; its alpha is the opacity.
    const Color& color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    /// Texture multiplied into the colour; null draws plain colour.
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
    /// Texture repeats per texture-coordinate unit (builders use metres) and its shift.
    Vector2 textureScale() const { return textureScale_; }
    void setTextureScale(Vector2 s) { textureScale_ = s; }
    Vector2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vector2 o) { textureOffset_ = o; }
    /// Light the surface gives off whatever the sun does.
    const Color& emission() const { return emission_; }
    void setEmission(Color c) { emission_ = c; }
    /// How it meets what is behind it.
    Blend blend() const { return blend_; }
    void setBlend(Blend b) { blend_ = b; }
    /// Draws back faces too (leaves, flags, sprites).
    bool doubleSided() const { return doubleSided_; }
    void setDoubleSided(bool on) { doubleSided_ = on; }
    /// Draw order group: by default opaque for Blend::Opaque, transparent otherwise.
    int renderQueue() const;
    void setRenderQueue(int queue) { renderQueue_ = queue; }
    /// True when the surface blends with what is behind it (drawn after opaque ones, far to near).
    bool isTransparent() const { return blend_ != Blend::Opaque; }

    /// Named float property, or `fallback` when it was never set.
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    void setFloat(std::string_view name, float value);
    bool hasFloat(std::string_view name) const;
    /// Named colour property, or `fallback` when it was never set.
    Color getColor(std::string_view name, Color fallback = Color::white()) const;
    void setColor(std::string_view name, Color value);

private:
    std::uint64_t id_;
    Shader shader_;
    Color color_;
    std::shared_ptr<Texture> mainTexture_;
    Vector2 textureScale_ = Vector2::one();
    Vector2 textureOffset_;
    Color emission_ = Color::black();
    Blend blend_ = Blend::Opaque;
    bool doubleSided_ = false;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

} // namespace engine
