#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <vector>

namespace engine {

class Window;
struct RenderView;

/// Draws prepared frames with OpenGL 3.3 into a window: shadow map from the sun, sky, opaque draws,
/// then blended ones. Made and used while the window's GL context is current.
class GlRenderer final : public RenderBackend {
public:
    /// Texels along a side of the sun's shadow map.
    static constexpr int kShadowMapSize = 2048;

    /// Builds the shaders and GPU caches in the window's context; frees them when it goes.
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// False when a shader failed to build (logged); nothing is drawn then.
    bool valid() const;

    /// The back end's steps, drawn into the window (see RenderBackend).
    bool draws() const override { return true; }
    void beginFrame() override;
    void drawView(const DrawList& view, const DrawList* shadowCasters,
                  const SceneLighting& lighting) override;
    Image readPixels() override;
    void endFrame() override;
    int drawCalls() const override { return drawCalls_; }
    int shadowMapSize() const override { return shadowMap_.usable() ? kShadowMapSize : 0; }
    /// Size of the window's picture in pixels.
    int width() const;
    int height() const;

private:
    void drawShadowMap(const DrawList& casters);
    void clearView(const RenderView& view);
    void drawSky(const RenderView& view, const SceneLighting& lighting);
    void setViewUniforms(const GlProgram& p, const RenderView& view, const SceneLighting& lighting,
                         bool shadows);
    void drawItems(const std::vector<DrawItem>& items);
    const GlProgram& programFor(Material::Shader shader) const;

    Window& window_;
    GlProgram lit_;
    GlProgram unlit_;
    GlProgram particle_;
    GlProgram sky_;
    GlProgram depth_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlShadowMap shadowMap_;
    unsigned int emptyVao_ = 0;
    int drawCalls_ = 0;
    /// The view's shadow strength, texel size, softness and world texel size.
    std::array<float, 4> shadowParams_{};
};

} // namespace engine
