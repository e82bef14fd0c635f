/*
 * Builds a shader program from two source strings and records where each known uniform lives. Both
 * stages are compiled, linked and then released, and any failure is logged and leaves the program
 * name at 0. Uniform locations are fetched once after linking, so setting a uniform later is an
 * array lookup rather than a search by name.
 */
#include "engine/render/GlProgram.h"

#include "engine/util/Log.h"

#include <epoxy/gl.h>
#include <vector>

namespace engine {

namespace {

// Names as the shaders spell them, in the order of the Uniform enumeration.
constexpr const char* kUniformNames[] = {
    "uModel",          "uNormalMatrix",   "uViewProjection", "uInverseViewProjection",
    "uCameraPosition", "uColor",          "uEmission",       "uTextureTransform",
    "uMainTexture",    "uGlossiness",     "uSunDirection",   "uSunColor",
    "uAmbientSky",     "uAmbientEquator", "uAmbientGround",  "uFogColor",
    "uFogParams",      "uShadowMatrix",   "uShadowMap",      "uShadowParams",
    "uSkyTop",         "uSkyHorizon",     "uSkyGround",      "uSkyParams",
};
// Catches a name added on one side only, but not two names in the wrong order; the enumeration and
// this table must be edited together.
static_assert(std::size(kUniformNames) == static_cast<std::size_t>(Uniform::Count));

// Returns the shader's name, which the caller must delete, or 0 after logging the compiler's
// message.
GLuint compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // The extra zeroed char keeps the text terminated even when the driver reports a log
        // length of 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const std::string& name, const std::string& vertexSource,
                     const std::string& fragmentSource) {
    // glUniform calls ignore location -1, so a program that failed to build never points at a real
    // uniform.
    locations_.fill(-1);
    // Both stages compile before either is checked, so one run reports the errors of both.
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0) {
        // One of the two may be 0 here, which glDeleteShader ignores.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(program, length, nullptr, log.data());
        Log::error("Shader " + name + " does not link: " + log.data());
        glDeleteProgram(program);
        return;
    }
    // Set only after a successful link, which is what valid() tests.
    program_ = program;
    for (int i = 0; i < static_cast<int>(Uniform::Count); ++i) {
        locations_[i] = glGetUniformLocation(program_, kUniformNames[i]);
    }
}

GlProgram::~GlProgram() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

} // namespace engine
