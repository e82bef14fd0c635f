#pragma once

namespace engine {

/// A square depth texture with hardware depth comparison, drawn into from the sun. Needs a current GL
/// context.
class GlShadowMap {
public:
    /// Makes a map of `size` texels square; frees it when it goes.
    explicit GlShadowMap(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Texels along a side, and the GL name of the depth texture.
    int size() const { return size_; }
    unsigned int texture() const { return texture_; }
    /// False when the driver cannot draw into a depth texture; the renderer then draws no shadows.
    bool usable() const { return usable_; }
    /// Binds the map as the draw target and clears it.
    void begin();

private:
    int size_;
    unsigned int texture_ = 0;
    unsigned int framebuffer_ = 0;
    bool usable_ = false;
};

} // namespace engine
