#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderQuality.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Window;
struct RenderView;

/// Draws prepared frames with OpenGL 3.3 into a window: shadow map from the sun, sky, opaque draws,
/// then blended ones. Made and used while the window's GL context is current.
class GlRenderer final : public RenderBackend {
public:
    /// Texels along a side of the sun's shadow map at the top quality tier.
    static constexpr int kShadowMapSize = 2048;

    /// Builds the shaders and GPU caches in the window's context; frees them when it goes.
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// False when a shader failed to build (logged); nothing is drawn then.
    bool valid() const;
    /// What the driver calls its renderer (GL_RENDERER), e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;
    /// Shadow map size, shadow filtering and the 3D view's scale from now on (the top tier at first).
    void setQuality(const RenderQuality& quality);
    const RenderQuality& quality() const { return quality_; }

    /// The back end's steps, drawn into the window (see RenderBackend).
    bool draws() const override { return true; }
    void beginFrame() override;
    void drawView(const DrawList& view, const DrawList* shadowCasters,
                  const SceneLighting& lighting) override;
    Image readPixels() override;
    void endFrame() override;
    int drawCalls() const override { return drawCalls_; }
    int shadowMapSize() const override { return shadowMap_ && shadowMap_->usable() ? shadowMap_->size() : 0; }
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
    void presentScene(int x, int y, int w, int h);
    const GlProgram& programFor(Material::Shader shader) const;

    Window& window_;
    GlProgram lit_;
    GlProgram unlit_;
    GlProgram particle_;
    GlProgram sky_;
    GlProgram depth_;
    GlProgram present_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    std::unique_ptr<GlShadowMap> shadowMap_;
    GlSceneTarget scene_;
    RenderQuality quality_;
    unsigned int emptyVao_ = 0;
    int drawCalls_ = 0;
    /// The view's shadow strength, texel size, softness and world texel size.
    std::array<float, 4> shadowParams_{};
};

} // namespace engine
