/*
 * Turns button presses into a held flag, which Update copies to the showroom car's turner every
 * frame. A value written to canRotate elsewhere therefore lasts only until the next copy.
 */
#include "game/vehicle/CameraRotateButton.h"

#include "engine/core/Entity.h"
#include "engine/core/FindObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Log.h"
#include "game/vehicle/RotateCarOnTouch.h"

namespace game {

void CameraRotateButton::Start() {
    obj = engine::findObjectOfType<RotateCarOnTouch>();
    engine::Button* button = entity().getComponent<engine::Button>();
    // Without a Button no listener is added, but Update still runs and keeps writing isPressed.
    if (!button) {
        return;
    }
    // The listeners look the component up through a Ref on each call, so they do nothing once it
    // is gone.
    engine::Ref<CameraRotateButton> self(this);
    button->onPointerDownEvent.addListener([self] {
        if (CameraRotateButton* b = self.get()) {
            b->OnPointerDown();
        }
    });
    button->onPointerUpEvent.addListener([self] {
        if (CameraRotateButton* b = self.get()) {
            b->OnPointerUp();
        }
    });
}

void CameraRotateButton::Update() {
    if (RotateCarOnTouch* turner = obj.get()) {
        turner->canRotate = isPressed;
    }
}

void CameraRotateButton::OnPointerDown() {
    isPressed = true;
    engine::Log::info("hele");
}

void CameraRotateButton::OnPointerUp() {
    isPressed = false;
}

void CameraRotateButton::printButton() {
    engine::Log::info("xxxxzzzyyyyy");
}

} // namespace game
