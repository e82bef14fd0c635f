#pragma once

#include "engine/ads/HouseAdCreative.h"

#include <vector>

namespace game {

/// The game's own promotion art for the house ads network: the other game modes, the garage's cars
/// and the chests.
class AdCreatives {
public:
    /// Paints the creatives (car pictures are drawn in software, a few milliseconds each).
    static std::vector<engine::HouseAdCreative> make();
};

} // namespace game
