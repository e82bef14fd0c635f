#pragma once

namespace engine {

class Camera;

/// Something drawn over the cameras' pictures while the back end's context is current, such as the
/// UI: once after each camera's view, and once over the finished frame, before it is captured or shown.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;

    /// `camera`'s view has just been drawn.
    virtual void afterView(const Camera& camera) = 0;
    /// Every camera has been drawn.
    virtual void overFrame() = 0;
};

} // namespace engine
