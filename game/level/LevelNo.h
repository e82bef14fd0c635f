#pragma once

#include "engine/core/Component.h"

namespace game {

/// A level label's animation hook: its animation event stops the label's looping "play" animation.
class LevelNo : public engine::Component {
public:
    /// Sets the bool "play" of the label's animator to false.
    void StopAnim();
};

} // namespace game
