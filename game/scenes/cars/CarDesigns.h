#pragma once

#include "game/scenes/cars/CarDesign.h"

namespace game {

/// The ten player cars, in the order of the vehicle records.
class CarDesigns {
public:
    static constexpr int kCount = 10;

    /// The design for vehicle record `index` (0..kCount-1).
    static const CarDesign& get(int index);
};

} // namespace game
