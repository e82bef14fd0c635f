#pragma once

#include "engine/core/Component.h"

namespace game {

/// Fades its object in on its first frame through the object's open/close animation, and in or out
/// again on `FadeInOut`.
class Fading : public engine::Component {
public:
    void Start() override;
    /// Plays the open/close animation the other way.
    void FadeInOut();
};

} // namespace game
