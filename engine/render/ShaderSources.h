#pragma once

#include <string>

namespace engine {

/// GLSL of every program the renderer draws with. The text keeps to what OpenGL ES 3.0 also offers;
/// only the version line differs on desktop.
class ShaderSources {
public:
    /// Version line and default precisions.
    static std::string header();

    /// Meshes in sunlight, with ambient light, shadow map and fog.
    static std::string litVertex();
    static std::string litFragment();
    /// Colour, texture and vertex colour; fogged.
    static std::string unlitFragment();
    /// Colour, texture and vertex colour; not fogged (particles, text).
    static std::string particleFragment();
    /// Depth only, for the shadow map.
    static std::string depthVertex();
    static std::string depthFragment();
    /// A full-screen triangle behind everything: gradient, sun and clouds.
    static std::string skyVertex();
    static std::string skyFragment();
    /// Stretches a picture over the viewport; drawn with the sky's screen-covering triangle.
    static std::string presentFragment();
};

} // namespace engine
