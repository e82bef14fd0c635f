#pragma once

#include "engine/render/GlProgram.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderOverlay.h"

namespace engine {

class UiDrawList;
class UiSystem;

/// Draws the UI with OpenGL: each camera-space canvas right after its camera's view, the overlays over
/// the finished frame, batch by batch with the batches' textures and clip rectangles. Made and used
/// while the GL context is current.
class UiRenderPass final : public RenderOverlay {
public:
    /// Draws `ui`'s draw list into the window's picture.
    explicit UiRenderPass(UiSystem& ui);
    ~UiRenderPass() override;
    UiRenderPass(const UiRenderPass&) = delete;
    UiRenderPass& operator=(const UiRenderPass&) = delete;

    /// False when the shader did not build (logged); nothing is drawn then.
    bool valid() const { return program_.valid(); }

    void afterView(const Camera& camera) override;
    void overFrame() override;

private:
    void draw(const Camera* camera);
    void upload(const UiDrawList& list);

    UiSystem& ui_;
    GlProgram program_;
    GlTextureCache textures_;
    unsigned int vao_ = 0;
    unsigned int vertexBuffer_ = 0;
    unsigned int indexBuffer_ = 0;
    long long uploadedFrame_ = -1;
};

} // namespace engine
