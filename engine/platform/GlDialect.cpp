/*
 * Describes the desktop's OpenGL: 3.3 core, with version 330 shaders.
 */
#include "engine/platform/GlDialect.h"

namespace engine {

const GlDialect& GlDialect::current() {
    static constexpr GlDialect kDesktop{3, 3, false, "OpenGL 3.3", "#version 330 core\n"};
    return kDesktop;
}

} // namespace engine
