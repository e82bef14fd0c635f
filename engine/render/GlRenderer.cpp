/*
 * Draws a frame in a fixed order: beginFrame clears the window, drawView runs for a view,
 * readPixels may copy the result, and endFrame swaps buffers. Within drawView the shadow map comes
 * first, then opaque items, sky and blended items, drawn either straight into the window or into a
 * smaller off-screen picture that presentScene stretches into place. Meshes and textures reach the
 * GPU through caches asked at each draw. GL state carries over from one step to the next, so steps
 * set what they depend on, and shadowParams_ passes the view's shadow settings from
 * setViewUniforms to drawItems.
 */
#include "engine/render/GlRenderer.h"

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/ShaderSources.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

namespace engine {

namespace {

// These numbers are used twice: by glActiveTexture when binding and as the sampler uniforms'
// values set in the constructor. Both uses must agree or a sampler reads the other texture.
constexpr int kTextureUnit = 0;
constexpr int kShadowUnit = 1;

// Defaults of the sky material's properties.
constexpr Color kSkyTop = Color::fromRgba8(62, 120, 205);
constexpr Color kSkyHorizon = Color::fromRgba8(190, 212, 235);
constexpr Color kSkyGround = Color::fromRgba8(110, 106, 100);
constexpr float kSunSizeDeg = 1.6f;
constexpr float kCloudCover = 0.5f;
// Fallback in drawItems for the "_Glossiness" property of mesh materials; the sky does not use it.
constexpr float kGlossiness = 0.25f;

// Like the other uniform helpers here, this writes to the program in use, so `p` must be the one
// last passed to glUseProgram. Location -1 is ignored by GL, so a uniform the program lacks needs
// no check.
void setRgb(const GlProgram& p, Uniform u, Color c) {
    glUniform3f(p.location(u), c.r, c.g, c.b);
}

void setVector(const GlProgram& p, Uniform u, Vector3 v) {
    glUniform3f(p.location(u), v.x, v.y, v.z);
}

void setMatrix(const GlProgram& p, Uniform u, const Matrix4x4& m) {
    glUniformMatrix4fv(p.location(u), 1, GL_FALSE, m.data());
}

// The inverse transpose keeps normals square to surfaces under non-uniform scale.
void setNormalMatrix(const GlProgram& p, const Matrix4x4& model) {
    const Matrix4x4 n = model.inverse().transpose();
    // Takes the upper 3x3, column by column. The skipped elements 3, 7 and 11 are where the
    // transpose moved the translation, which must not affect directions. A model scaled by 2 along
    // x gives a normal matrix with 0.5 there.
    const float m3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
    glUniformMatrix3fv(p.location(Uniform::NormalMatrix), 1, GL_FALSE, m3);
}

float fogModeCode(const SceneLighting& l) {
    if (!l.fog) {
        return 0.0f;
    }
    switch (l.fogMode) {
    case RenderSettings::FogMode::Linear:
        return 1.0f;
    case RenderSettings::FogMode::Exponential:
        return 2.0f;
    case RenderSettings::FogMode::ExponentialSquared:
        return 3.0f;
    }
    return 0.0f;
}

// Blended surfaces are still depth tested but write no depth, so they do not hide what is drawn
// behind them later. Alpha has its own factors: drawing 0.25 over an opaque 1 gives 0.25 + 0.75 *
// 1 = 1, and additive drawing leaves the stored alpha as it was.
void applyBlend(Material::Blend blend) {
    switch (blend) {
    case Material::Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case Material::Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
    case Material::Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
}

} // namespace

// The programs, caches and shadow map are members that make GL objects as they are constructed, so
// the context must be current before the initialiser list runs.
GlRenderer::GlRenderer(Window& window)
    : window_(window), lit_("lit", ShaderSources::litVertex(), ShaderSources::litFragment()),
      unlit_("unlit", ShaderSources::litVertex(), ShaderSources::unlitFragment()),
      particle_("particle", ShaderSources::litVertex(), ShaderSources::particleFragment()),
      sky_("sky", ShaderSources::skyVertex(), ShaderSources::skyFragment()),
      depth_("depth", ShaderSources::depthVertex(), ShaderSources::depthFragment()),
      present_("present", ShaderSources::skyVertex(), ShaderSources::presentFragment()),
      shadowMap_(std::make_unique<GlShadowMap>(kShadowMapSize)) {
    GpuReleaseQueue::setListening(true);
    // A core profile context refuses to draw without a bound vertex array, even for the sky and
    // present triangles, which read no vertex buffers.
    glGenVertexArrays(1, &emptyVao_);
    // Uniform values stay with their program, so the sampler units are set once here and not per
    // draw. glUniform needs the program in use, and one that failed to build has nothing to set.
    for (const GlProgram* p : {&lit_, &unlit_, &particle_, &present_}) {
        if (p->valid()) {
            glUseProgram(p->id());
            glUniform1i(p->location(Uniform::MainTexture), kTextureUnit);
            glUniform1i(p->location(Uniform::ShadowMap), kShadowUnit);
        }
    }
    Log::info(std::string("Renderer on ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

// The members free their own GL objects after this body has run, so the context has to stay
// current until the whole destructor is done.
GlRenderer::~GlRenderer() {
    glDeleteVertexArrays(1, &emptyVao_);
    GpuReleaseQueue::setListening(false);
}

std::string GlRenderer::rendererName() const {
    // glGetString returns null when there is no current context, and a std::string must not be
    // built from null.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

void GlRenderer::setQuality(const RenderQuality& quality) {
    // Rebuilds only when needed: asking for 2048 again while a 2048 map exists keeps it. The
    // second test compares having no map with wanting none, so a map is also made or dropped when
    // the stored size alone would show no change. Without a map shadowMapSize() is 0 and drawView
    // skips shadows.
    if (quality.shadowMapSize != quality_.shadowMapSize || !shadowMap_ != (quality.shadowMapSize <= 0)) {
        shadowMap_ =
            quality.shadowMapSize > 0 ? std::make_unique<GlShadowMap>(quality.shadowMapSize) : nullptr;
    }
    quality_ = quality;
}

bool GlRenderer::valid() const {
    return lit_.valid() && unlit_.valid() && particle_.valid() && sky_.valid() && depth_.valid() &&
           present_.valid();
}

int GlRenderer::width() const {
    return window_.drawableWidth();
}

int GlRenderer::height() const {
    return window_.drawableHeight();
}

void GlRenderer::beginFrame() {
    // Copies of destroyed meshes and textures go before any of this frame's draws.
    meshes_.releaseDestroyed();
    textures_.releaseDestroyed();
    drawCalls_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width(), height());
    // glClear obeys both the scissor box and the depth mask, so leftovers from earlier drawing
    // would leave part of the window or its depth uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Our meshes wind clockwise seen from the front.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // The sky lies at the far plane, the same depth the buffer is cleared to, so the test has to
    // accept equal values; GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
}

// Draws one view into its rectangle of the window. `shadowCasters` may be null for a view without
// shadows. The shadow pass runs first because it binds its own framebuffer and viewport, which the
// lines after it replace.
void GlRenderer::drawView(const DrawList& list, const DrawList* shadowCasters,
                          const SceneLighting& lighting) {
    if (!valid()) {
        return;
    }
    const bool shadows = shadowCasters != nullptr && shadowMapSize() > 0;
    if (shadows) {
        drawShadowMap(*shadowCasters);
    }

    const RenderView& view = list.view();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto x = static_cast<GLint>(std::lround(view.viewport.x));
    const auto y = static_cast<GLint>(std::lround(view.viewport.y));
    const auto w = static_cast<GLsizei>(std::lround(view.viewport.width));
    const auto h = static_cast<GLsizei>(std::lround(view.viewport.height));
    // A view that paints its whole rectangle may be drawn smaller off screen and stretched; one that
    // draws over what is there already (clearing depth only) is drawn at full size.
    const bool paintsAll =
        view.clearFlags == Camera::ClearFlags::Skybox || view.clearFlags == Camera::ClearFlags::SolidColor;
    // At least one pixel each way: a 1280 by 720 view at scale 0.75 becomes 960 by 540, while a
    // width of 1 at 0.4 would round to 0 and is raised to 1.
    const GLsizei sw =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * quality_.renderScale)));
    const GLsizei sh =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * quality_.renderScale)));
    // begin comes last so that the target is made only for views that use it. When it fails the
    // window's framebuffer is bound, ready for the full-size branch.
    const bool scaled = quality_.renderScale < 1.0f && paintsAll && scene_.begin(sw, sh);
    if (scaled) {
        // The off-screen picture holds only this view, so it starts at 0, 0; the window position
        // is applied later by presentScene.
        glViewport(0, 0, sw, sh);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, sw, sh);
    } else {
        glViewport(x, y, w, h);
        // The viewport does not limit glClear, so without the scissor clearView would wipe other
        // views in the window.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    }
    clearView(view);

    // Comes after scene_.begin, which may bind a new texture to whichever unit is active and so
    // displace the shadow map.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowMap_->texture() : 0);
    // Uniforms belong to a program, and drawItems may switch between these three, so each gets the
    // view's values beforehand.
    for (const GlProgram* p : {&lit_, &unlit_, &particle_}) {
        glUseProgram(p->id());
        setViewUniforms(*p, view, lighting, shadows);
    }
    glEnable(GL_DEPTH_TEST);
    drawItems(list.opaque());
    // The sky goes after opaque surfaces, at the far plane: it is shaded only where nothing covers it.
    if (view.clearFlags == Camera::ClearFlags::Skybox && lighting.skybox != nullptr &&
        lighting.skybox->shader() == Material::Shader::Sky) {
        drawSky(view, lighting);
    }
    // Blended items write no depth, so a sky drawn after them would paint over them.
    drawItems(list.transparent());
    applyBlend(Material::Blend::Opaque);
    // Has to be off before presenting: the box is still the small picture's size and would crop
    // the stretched one.
    glDisable(GL_SCISSOR_TEST);
    if (scaled) {
        presentScene(x, y, w, h);
    }
}

void GlRenderer::presentScene(int x, int y, int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x, y, w, h);
    // The triangle must cover the rectangle whatever depth or winding is there. Both settings stay
    // off afterwards; drawView turns the depth test on again and drawItems sets culling with each
    // material it applies.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    applyBlend(Material::Blend::Opaque);
    glUseProgram(present_.id());
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, scene_.texture());
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

// Draws the opaque casters' depth as seen by the casters' own view. The main pass looks shadows up
// with lighting.shadowViewProjection, so both matrices must describe the same projection.
void GlRenderer::drawShadowMap(const DrawList& casters) {
    shadowMap_->begin();
    glUseProgram(depth_.id());
    setMatrix(depth_, Uniform::ViewProjection, casters.view().viewProjection);
    // presentScene may have left the test off, and GL writes no depth while it is disabled.
    glEnable(GL_DEPTH_TEST);
    applyBlend(Material::Blend::Opaque);
    // Open shapes (road surfaces, ramps) cast from both sides; the offset keeps lit faces clear of
    // their own shadow.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    for (const DrawItem& item : casters.opaque()) {
        const GlMeshCache::Entry& mesh = meshes_.get(*item.mesh);
        setMatrix(depth_, Uniform::Model, item.model);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
    // Left on, the offset would also shift the depth of the view's own surfaces.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Clears within the scissor box set by drawView. Skybox views get the background colour too, which
// remains visible when there is no sky material to draw.
void GlRenderer::clearView(const RenderView& view) {
    glDepthMask(GL_TRUE);
    switch (view.clearFlags) {
    case Camera::ClearFlags::Skybox:
    case Camera::ClearFlags::SolidColor:
        glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case Camera::ClearFlags::Nothing:
        break;
    }
}

// The caller has already checked that lighting.skybox is not null.
void GlRenderer::drawSky(const RenderView& view, const SceneLighting& lighting) {
    const Material& m = *lighting.skybox;
    glUseProgram(sky_.id());
    setMatrix(sky_, Uniform::InverseViewProjection, view.viewProjection.inverse());
    setVector(sky_, Uniform::CameraPosition, view.position);
    setVector(sky_, Uniform::SunDirection, lighting.sunDirection);
    setRgb(sky_, Uniform::SunColor, lighting.sunColor);
    setRgb(sky_, Uniform::SkyTop, m.getColor("_SkyTint", kSkyTop));
    setRgb(sky_, Uniform::SkyHorizon, m.getColor("_HorizonColor", kSkyHorizon));
    setRgb(sky_, Uniform::SkyGround, m.getColor("_GroundColor", kSkyGround));
    // Angles are stored in degrees. The sun's size is passed as a cosine, so the default 1.6
    // degrees becomes about 0.9996.
    glUniform4f(sky_.location(Uniform::SkyParams), m.getFloat("_Rotation") * math::kDeg2Rad,
                std::cos(m.getFloat("_SunSize", kSunSizeDeg) * math::kDeg2Rad),
                m.getFloat("_CloudCover", kCloudCover), m.getFloat("_Exposure", 1.0f));
    applyBlend(Material::Blend::Opaque);
    glDisable(GL_CULL_FACE);
    // The sky tests depth but leaves the stored values alone; writing is switched on again below.
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
}

void GlRenderer::setViewUniforms(const GlProgram& p, const RenderView& view, const SceneLighting& l,
                                 bool shadows) {
    setMatrix(p, Uniform::ViewProjection, view.viewProjection);
    setVector(p, Uniform::CameraPosition, view.position);
    setVector(p, Uniform::SunDirection, l.sunDirection);
    setRgb(p, Uniform::SunColor, l.hasSun ? l.sunColor : Color::black());
    setRgb(p, Uniform::AmbientSky, l.ambientSky);
    setRgb(p, Uniform::AmbientEquator, l.ambientEquator);
    setRgb(p, Uniform::AmbientGround, l.ambientGround);
    setRgb(p, Uniform::FogColor, l.fogColor);
    glUniform4f(p.location(Uniform::FogParams), fogModeCode(l), l.fogDensity, l.fogStart, l.fogEnd);
    setMatrix(p, Uniform::ShadowMatrix, l.shadowViewProjection);
    // One texel of the map in world units: how far lookups are pushed off the surface.
    const auto texels = static_cast<float>(std::max(1, shadowMapSize()));
    const float worldTexel = 2.0f / (std::fabs(l.shadowViewProjection(0, 0)) * texels);
    const bool soft = l.shadows == Light::Shadows::Soft && quality_.softShadowTaps;
    // Kept for drawItems, which resends these values with strength 0 for items that receive no
    // shadows.
    shadowParams_ = {shadows ? l.shadowStrength : 0.0f, 1.0f / texels, soft ? 1.0f : 0.0f, worldTexel};
    glUniform4fv(p.location(Uniform::ShadowParams), 1, shadowParams_.data());
}

// Sends only what changed since the previous item. Program and material start as null, so the
// first item sets everything, whatever an earlier call left behind.
void GlRenderer::drawItems(const std::vector<DrawItem>& items) {
    const GlProgram* program = nullptr;
    const Material* material = nullptr;
    bool receiving = true;
    for (const DrawItem& item : items) {
        const GlProgram& p = programFor(item.material->shader());
        const bool switched = &p != program;
        if (switched) {
            program = &p;
            // The new program has not been given this material's values, so they must be sent
            // again even if the material is the same.
            material = nullptr;
            glUseProgram(p.id());
        }
        if (item.material != material) {
            material = item.material;
            const Material& m = *material;
            const Color c = m.color();
            glUniform4f(p.location(Uniform::Color), c.r, c.g, c.b, c.a);
            setRgb(p, Uniform::Emission, m.emission());
            glUniform4f(p.location(Uniform::TextureTransform), m.textureScale().x, m.textureScale().y,
                        m.textureOffset().x, m.textureOffset().y);
            glUniform1f(p.location(Uniform::Glossiness), m.getFloat("_Glossiness", kGlossiness));
            // The unit is chosen before textures_.get, which binds a texture while uploading; on
            // the shadow unit that would replace the shadow map.
            glActiveTexture(GL_TEXTURE0 + kTextureUnit);
            glBindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture().get()));
            applyBlend(m.blend());
            if (m.doubleSided()) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
            }
        }
        // A switched program may still hold strength 0 from an earlier call, so it is always
        // refreshed. For three items of one program that receive, do not and do not, values go out
        // for the first and second only.
        if (receiving != item.receiveShadows || switched) {
            receiving = item.receiveShadows;
            glUniform4f(p.location(Uniform::ShadowParams), receiving ? shadowParams_[0] : 0.0f,
                        shadowParams_[1], shadowParams_[2], shadowParams_[3]);
        }
        const GlMeshCache::Entry& mesh = meshes_.get(*item.mesh);
        setMatrix(p, Uniform::Model, item.model);
        setNormalMatrix(p, item.model);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls_;
    }
}

// Returns the member itself, since drawItems compares addresses to detect a switch.
const GlProgram& GlRenderer::programFor(Material::Shader shader) const {
    switch (shader) {
    case Material::Shader::Lit:
        return lit_;
    case Material::Shader::Unlit:
        return unlit_;
    case Material::Shader::Particle:
        return particle_;
    case Material::Shader::Sky:
        break;
    }
    // A sky material on a mesh draws as plain colour rather than not at all.
    return unlit_;
}

// Call after drawing and before endFrame: once buffers are swapped, the back buffer's contents are
// undefined.
Image GlRenderer::readPixels() {
    const int w = width();
    const int h = height();
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    // The window's framebuffer must be bound first, because GL_BACK is not a valid read buffer for
    // an off-screen one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // The back buffer's alpha holds whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < px.size(); i += 4) {
        px[i] = 255;
    }
    Image image(w, h, std::move(px));
    // glReadPixels delivers the bottom row first, while images are stored top row first.
    image.flipVertically();
    return image;
}

void GlRenderer::endFrame() {
    window_.swapBuffers();
}

} // namespace engine
