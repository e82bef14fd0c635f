#pragma once

#include "engine/render/CarBuilder.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

/// Pictures of cars for the garage and reward screens, drawn from the same meshes the renderer shows.
/// They are drawn in software when first uploaded or read, headless too: a three-quarter view from the
/// front, lit from above, outlined, with a soft shadow on the ground.
class CarThumbnail {
public:
    /// A sprite with a texture of its own showing a car of that style, `width` by `height` pixels.
    static std::shared_ptr<Sprite> paint(const CarBuilder::Style& style, int width = 256, int height = 160);
};

} // namespace engine
