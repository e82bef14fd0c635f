/*
 * Starts a delayed turn of both wheels in real time when the object is enabled, unless the menu
 * controller is absent, the vehicle panel is open or an earlier spin has finished.
 */
#include "game/ui/WheelAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/menu/M_MenuController.h"

namespace game {

void WheelAnimation::OnEnable() {
    if (hasRun_ || !M_MenuController::_instance || (vehiclePanel && vehiclePanel->activeInHierarchy())) {
        return;
    }
    if (FrontWheel) {
        engine::tweens::localRotateBy(FrontWheel->transform(), Rotation, Duration).delay(Delay).unscaled();
    }
    if (RearWheel) {
        // The wheel may outlive this component.
        engine::Ref<WheelAnimation> self = this;
        engine::tweens::localRotateBy(RearWheel->transform(), Rotation, Duration)
            .delay(Delay)
            .unscaled()
            .onComplete([self] {
                if (self) {
                    // The end of the rear wheel's turn is what marks the spin as done.
                    self->hasRun_ = true;
                }
            });
    }
}

} // namespace game
