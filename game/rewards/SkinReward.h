#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace game {

/// Gives a vehicle one skin point when its object starts, flashing a label; the tenth point unlocks
/// the vehicle's skin.
class SkinReward : public engine::Component {
public:
    /// Points a vehicle needs before its skin unlocks.
    static constexpr int kPointsForSkin = 10;

    /// The label flashed while the point is given.
    engine::Ref<engine::Entity> childTextobject;
    /// The vehicle earning the point.
    std::int32_t carIndex = 2;

    void Start() override;

private:
    engine::Routine give();
};

} // namespace game
