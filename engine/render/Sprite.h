#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

/// A rectangle of a texture drawn as a flat picture, with the point it is held by and its scale.
class Sprite {
public:
    /// `rect` in texture pixels from the bottom-left; `pivot` as a fraction of the rect from its
    /// bottom-left; `pixelsPerUnit` texture pixels per world unit.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    /// A sprite of the whole texture, held by its centre.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

    /// What the constructor was given.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    /// The rect as texture coordinates 0..1.
    Rect uvRect() const;
    /// Pixels along each edge (left, bottom, right, top) that keep their size when the UI draws the
    /// sprite sliced; zero by default.
    const Vector4& border() const { return border_; }
    void setBorder(const Vector4& border) { border_ = border; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

} // namespace engine
