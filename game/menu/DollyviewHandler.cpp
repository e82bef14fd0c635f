/*
 * Switches the screen between the garage and a close look at one car: setCMTarget turns the
 * camera, its brain and the banner canvas on and the covered screen off, and TurnOffAnimation
 * reverses each switch, then wakes the menu object.
 */
#include "game/menu/DollyviewHandler.h"

#include "engine/camera/VirtualCamera.h"
#include "game/menu/M_MenuController.h"
#include "game/ui/CarUnlockAnimation.h"

namespace game {

void DollyviewHandler::setCMTarget(engine::Entity& target) {
    if (auto* camera = dollyCamera.get()) {
        camera->setTargets(&target);
        camera->entity().setActive(true);
    }
    engine::setActive(UnlockUICanvas.get(), true);
    engine::setActive(cmBrain.get(), true);
    engine::setActive(coveredScreen.get(), false);
}

void DollyviewHandler::TurnOffAnimation() {
    if (auto* camera = dollyCamera.get()) {
        camera->entity().setActive(false);
    }
    engine::setActive(UnlockUICanvas.get(), false);
    engine::setActive(cmBrain.get(), false);
    engine::setActive(coveredScreen.get(), true);
    if (auto* menu = M_MenuController::_instance.get()) {
        menu->entity().setActive(true);
    }
}

// Only the banner is told to close here; this method leaves the camera and canvas as they are.
void DollyviewHandler::OnNextButton() {
    if (auto* banner = CarUnlockAnimation.get()) {
        banner->closeAnimation();
    }
}

} // namespace game
