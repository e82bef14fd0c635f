#pragma once

#include <array>
#include <string>

namespace engine {

/// The uniforms our shaders may declare; a program looks each up once when it is linked.
enum class Uniform {
    Model,
    NormalMatrix,
    ViewProjection,
    InverseViewProjection,
    CameraPosition,
    Color,
    Emission,
    TextureTransform,
    MainTexture,
    Glossiness,
    SunDirection,
    SunColor,
    AmbientSky,
    AmbientEquator,
    AmbientGround,
    FogColor,
    FogParams,
    ShadowMatrix,
    ShadowMap,
    ShadowParams,
    SkyTop,
    SkyHorizon,
    SkyGround,
    SkyParams,
    Count,
};

/// A linked OpenGL shader program with its uniform locations. Needs a current GL context.
class GlProgram {
public:
    /// Compiles and links; on failure the program is invalid and the compiler's message is logged.
    GlProgram(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// False when it failed to build; its GL name otherwise.
    bool valid() const { return program_ != 0; }
    unsigned int id() const { return program_; }
    /// Location of a uniform, or -1 when this program does not use it.
    int location(Uniform u) const { return locations_[static_cast<int>(u)]; }

private:
    unsigned int program_ = 0;
    std::array<int, static_cast<int>(Uniform::Count)> locations_{};
};

} // namespace engine
