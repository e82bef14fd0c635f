#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string_view>

namespace game {

/// The level screen's own pictures, painted in code once per process: a scene for each mode card
/// ("mode_arcade", "mode_racing", "mode_challenge") and the gold frame that marks the chosen level
/// ("level_frame").
class ModeArt {
public:
    /// A picture by name; null (logged once) when there is none.
    static std::shared_ptr<engine::Sprite> sprite(std::string_view name);
};

} // namespace game
