/*
 * Holds a pixel rectangle of a shared texture and converts it to the units that drawing needs.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assert.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    // Tests the member, because the parameter has already been moved from.
    ENGINE_ASSERT(texture_ != nullptr && pixelsPerUnit_ > 0.0f,
                  "a sprite needs a texture and a positive scale");
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Read in its own statement, before the pointer is moved away below; the texture must not be
    // null.
    const Rect all{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<Sprite>(std::move(texture), all, Vector2{0.5f, 0.5f}, pixelsPerUnit);
}

// A 64 by 32 rect at (128, 0) in a 256 by 128 texture gives (0.5, 0, 0.25, 0.25).
Rect Sprite::uvRect() const {
    const auto w = static_cast<float>(texture_->width());
    const auto h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

} // namespace engine
