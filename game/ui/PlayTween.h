#pragma once

#include "engine/core/Component.h"

namespace game {

/// Restarts its object's position and scale tweeners from their start values each time it is shown,
/// as fresh tweeners with the same settings.
class PlayTween : public engine::Component {
public:
    void OnEnable() override;
};

} // namespace game
