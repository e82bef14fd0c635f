#pragma once

#include "engine/core/Component.h"

namespace game {

/// Starts a level without the helicopter: once the level controller has built the track, sets the car
/// down on the landing marker and hands it over as the drop-in would.
class StartAtLanding : public engine::Component {
public:
    /// Height above the marker the car is let go from, metres.
    float dropHeight = 0.8f;

    void Update() override;

private:
    bool done_ = false;
};

} // namespace game
