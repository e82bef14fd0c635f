#pragma once

// In the browser the GL calls are WebGL 2's, declared by Emscripten's OpenGL ES 3.0 header; the
// renderer keeps to that set, so it includes this in place of the desktop's loader.
#include <GLES3/gl3.h>
