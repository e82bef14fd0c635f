#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

/// The pointer source of drag-to-look: while the mouse button is held or the first finger moves, it
/// reads "Mouse X" and "Mouse Y" and tells everyone listening to `MouseMoved`.
class InputManager : public engine::Component {
public:
    /// Class-wide: the pointer moved by (x, y) in axis units this frame.
    static engine::UiEvent<float, float>& MouseMoved();
    static void resetClassState();

    float _xMovement = 0.0f;
    float _yMovement = 0.0f;

    void Update() override;
};

} // namespace game
