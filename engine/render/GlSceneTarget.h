#pragma once

namespace engine {

/// An off-screen colour and depth picture the 3D view is drawn into at a lower resolution, then
/// stretched over the window (by drawing, which also works on a multisampled window) before the UI is
/// drawn at full size. Needs a current GL context.
class GlSceneTarget {
public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    /// Binds the target for drawing, (re)made at `width` by `height` pixels; false (the window's own
    /// picture stays bound) when the driver cannot draw into it.
    bool begin(int width, int height);
    /// The colour picture as a bilinear texture, for stretching over the window.
    unsigned int texture() const { return colour_; }

private:
    void release();

    int width_ = 0;
    int height_ = 0;
    unsigned int framebuffer_ = 0;
    unsigned int colour_ = 0;
    unsigned int depth_ = 0;
    bool usable_ = false;
    bool failureLogged_ = false;
};

} // namespace engine
