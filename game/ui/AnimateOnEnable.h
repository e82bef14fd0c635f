#pragma once

#include "engine/core/Component.h"

namespace game {

/// Replays its object's position, rotation or scale tweener each time it is shown (the first it has),
/// or else toggles its open/close animation.
class AnimateOnEnable : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace game
