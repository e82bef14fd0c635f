#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

/// The headless back end: no window, no GPU, nothing drawn. Components keep working; only pictures
/// are missing.
class NullRenderer final : public RenderBackend {
public:
    /// Says it draws nothing; the rest does nothing.
    bool draws() const override { return false; }
    void beginFrame() override {}
    void drawView(const DrawList&, const DrawList*, const SceneLighting&) override {}
    Image readPixels() override { return {}; }
    void endFrame() override {}
    int drawCalls() const override { return 0; }
    int shadowMapSize() const override { return 0; }
};

} // namespace engine
