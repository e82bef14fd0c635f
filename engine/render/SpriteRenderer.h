#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

/// Draws a sprite as a quad in its object's x-y plane, tinted and see-through where the sprite is,
/// from either side.
class SpriteRenderer final : public Drawable {
public:
    /// Sprites neither cast nor receive shadows.
    SpriteRenderer();

    /// The picture drawn; nothing is drawn without one.
    std::shared_ptr<Sprite> sprite;
    /// Tint; its alpha fades the whole sprite.
    Color color = Color::white();
    /// Mirrors the picture left to right, or top to bottom.
    bool flipX = false;
    bool flipY = false;

    /// One quad at the object's pose.
    void collect(DrawList& out) override;

private:
    void rebuild();

    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    const Sprite* builtSprite_ = nullptr;
    Color builtColor_;
    bool builtFlipX_ = false;
    bool builtFlipY_ = false;
};

} // namespace engine
