#include "engine/platform/GlDialect.h"

namespace engine {

// SDL's browser back end makes a WebGL 2 context when asked for OpenGL ES 3.0.
const GlDialect& GlDialect::current() {
    static constexpr GlDialect kWebGl2{3, 0, true, "WebGL 2", "#version 300 es\n"};
    return kWebGl2;
}

} // namespace engine
