#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}

namespace game {

/// The opponent's driver in Racing. For now only the fields the level, the HUD and the end trigger
/// set; the driving comes with the opponent car.
class AiController : public engine::Component {
public:
    /// The end marker of the player's track.
    engine::Ref<engine::GameObject> _tr_endRPob;
    /// The HUD's opponent progress bar.
    engine::Ref<engine::Slider> _dist_Slider;
    /// Boost armed by the player's boost press.
    bool _nos = false;
    /// The opponent is racing.
    bool start = false;

    /// Stops the car where it is.
    void Stop();
};

} // namespace game
