/*
 * Reads pointer drag each frame and broadcasts it through one event shared by the whole class. On
 * frames without a drag nothing is sent and the two movement fields keep their last values.
 */
#include "game/vehicle/InputManager.h"

#include "engine/core/ClassState.h"
#include "engine/input/Input.h"

namespace game {

engine::UiEvent<float, float>& InputManager::MouseMoved() {
    // Built on first call, so it is ready even for code running during static initialisation.
    static engine::UiEvent<float, float> event;
    return event;
}

void InputManager::resetClassState() {
    MouseMoved().removeAllListeners();
}

namespace {
// The comma expression exists to run the registration at program start.
const bool kRegistered = (engine::ClassState::registerReset(&InputManager::resetClassState), true);
} // namespace

void InputManager::Update() {
    const engine::Input* input = engine::Input::current();
    if (!input) {
        return;
    }
    const bool held = input->mouseButtonHeld(engine::MouseButton::Left);
    const bool moved = input->touchCount() > 0 && input->touch(0).phase == engine::TouchPhase::Moved;
    if (!held && !moved) {
        return;
    }
    _xMovement = input->axis("Mouse X");
    _yMovement = input->axis("Mouse Y");
    MouseMoved().invoke(_xMovement, _yMovement);
}

} // namespace game
