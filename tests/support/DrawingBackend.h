#pragma once

#include "engine/render/RenderBackend.h"

namespace testing_support {

/// A back end that draws (into nothing) with the given shadow map, like a window at some quality tier.
class DrawingBackend final : public engine::RenderBackend {
public:
    explicit DrawingBackend(int shadowMap = 1024) : shadowMap_(shadowMap) {}
    bool draws() const override { return true; }
    void beginFrame() override {}
    void drawView(const engine::DrawList&, const engine::DrawList*, const engine::SceneLighting&) override {}
    engine::Image readPixels() override { return {}; }
    void endFrame() override {}
    int drawCalls() const override { return 0; }
    int shadowMapSize() const override { return shadowMap_; }

private:
    int shadowMap_;
};

} // namespace testing_support
