#pragma once

#include "engine/core/Component.h"

namespace game {

/// Straightens the car's heading while all four wheel flags are set.
class PlayerScript : public engine::Component {
public:
    bool FLWheelHitting = false;
    bool FRWheelHitting = false;
    bool RLWheelHitting = false;
    bool RRWheelHitting = false;
    bool allWheelsHitting = false;
    bool isDead = false;

    void FixedUpdate() override;
};

} // namespace game
