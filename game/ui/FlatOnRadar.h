#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps a radar marker lying flat under the radar's camera however the car carrying it turns, so a
/// car in a flip does not turn its dot edge-on and vanish from the radar.
class FlatOnRadar : public engine::Component {
public:
    void LateUpdate() override;
};

} // namespace game
