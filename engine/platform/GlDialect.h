#pragma once

namespace engine {

/// Which OpenGL the platform speaks: the desktop's 3.3 core profile, or WebGL 2 (OpenGL ES 3.0) in a
/// browser. The renderer keeps to what both have.
struct GlDialect {
    int majorVersion;
    int minorVersion;
    /// OpenGL ES rather than the core profile.
    bool embedded;
    /// For messages, e.g. "OpenGL 3.3".
    const char* name;
    /// The first line of every shader, ending in a newline.
    const char* shaderVersionLine;

    /// This platform's.
    static const GlDialect& current();
};

} // namespace engine
