#pragma once

#include "engine/core/Component.h"

namespace game {

/// Opens or closes its object's open/close animation, for buttons and scene events.
class PlayUIAnim : public engine::Component {
public:
    /// Plays the animation the other way.
    void Toggle();
};

} // namespace game
