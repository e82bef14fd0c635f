#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object `time` seconds after it is shown, or destroys it when `destroy` is set.
class DisableMe : public engine::Component {
public:
    float time = 1.0f;
    bool destroy = false;

    void OnEnable() override;
};

} // namespace game
