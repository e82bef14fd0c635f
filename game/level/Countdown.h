#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CameraBrain;
} // namespace engine

namespace game {

/// On the helicopter's camera: hands the view back to the camera brain and starts the HUD countdown
/// when the flight's scene event says so.
class Countdown : public engine::Component {
public:
    /// The brain the flight turned off.
    engine::Ref<engine::CameraBrain> brain;

    /// Turns the brain back on, shows the driving controls and starts the countdown.
    void turnOfheleCam();
};

} // namespace game
