#pragma once

#include "game/ui/DragRotateSlowDown.h"

namespace game {

/// Drag rotation stepped with physics that keeps the object's local angle between `min` and `max`
/// degrees (about x when tilting, about y when turning; a range may wrap through 0).
class RotateWithLimit : public DragRotateSlowDown {
public:
    float min = -30.0f;
    float max = 30.0f;

    void Update() override {}
    void FixedUpdate() override;
};

} // namespace game
