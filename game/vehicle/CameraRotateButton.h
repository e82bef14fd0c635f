#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class RotateCarOnTouch;

/// A press-and-hold button (on an object with a Button): while a finger holds it, sliding turns the
/// showroom car.
class CameraRotateButton : public engine::Component {
public:
    bool isPressed = false;
    /// The showroom car's turner, found at start.
    engine::Ref<RotateCarOnTouch> obj;

    /// Finds the turner and listens to the button's presses.
    void Start() override;
    void Update() override;
    void OnPointerDown();
    void OnPointerUp();
    void printButton();
};

} // namespace game
