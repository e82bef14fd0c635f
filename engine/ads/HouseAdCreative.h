#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace engine {

class Sprite;

/// One piece of promotion art the house network can run: a picture with a headline and a tag line,
/// on a card of an accent colour. The game hands the network its creatives.
struct HouseAdCreative {
    std::string headline;
    std::string tagline;
    /// The picture; none shows the card without one.
    std::shared_ptr<Sprite> picture;
    Color accent = Color::fromHex(0x2E8BFFFF);
};

} // namespace engine
