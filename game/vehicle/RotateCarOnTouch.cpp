/*
 * Turns its object by the pointer's sideways movement while `canRotate` is set.
 */
#include "game/vehicle/RotateCarOnTouch.h"

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"

namespace game {

void RotateCarOnTouch::Update() {
    const engine::Input* input = engine::Input::current();
    if (!canRotate || !input) {
        return;
    }
    const float turn = -input->axis("Mouse X") * degreesPerUnit;
    // Multiplying from the left turns about the parent's upright axis, even if the object itself
    // is tilted.
    transform().setLocalRotation(engine::Quaternion::euler(0.0f, turn, 0.0f) * transform().localRotation());
}

} // namespace game
