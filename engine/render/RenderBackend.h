#pragma once

#include "engine/render/Image.h"

namespace engine {

class DrawList;
struct SceneLighting;

/// Where the renderer's prepared frames go: the GPU, or nowhere.
class RenderBackend {
public:
    /// Back ends are owned through this interface.
    virtual ~RenderBackend() = default;

    /// False for a back end that draws nothing: the renderer then prepares nothing either.
    virtual bool draws() const = 0;
    /// Starts a frame.
    virtual void beginFrame() = 0;
    /// Draws one camera's view; `shadowCasters` is null when the view gets no shadow map.
    virtual void drawView(const DrawList& view, const DrawList* shadowCasters,
                          const SceneLighting& lighting) = 0;
    /// The frame drawn so far, top row first.
    virtual Image readPixels() = 0;
    /// Shows the frame.
    virtual void endFrame() = 0;
    /// Draw calls issued since beginFrame.
    virtual int drawCalls() const = 0;
    /// Texels along a side of the shadow map.
    virtual int shadowMapSize() const = 0;
};

} // namespace engine
