#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace engine {

class SpriteAtlas;

/// The game's UI pictures, painted in code when first asked for and packed into one atlas: panels and
/// buttons in every skin colour, currencies, stars, props, flags and icons (see the painters for the
/// names). Car thumbnails are pictures of the car meshes and come from the renderer, not from here.
class UiArt {
public:
    /// Width of the atlas picture; its height follows from what it holds.
    static constexpr int kAtlasWidth = 1024;

    /// The shared atlas; painted on the first call (a few tens of milliseconds), then kept for the run.
    static const SpriteAtlas& atlas();
    /// A sprite of the shared atlas by name; null (logged once) when there is none.
    static std::shared_ptr<Sprite> sprite(std::string_view name);
};

} // namespace engine
