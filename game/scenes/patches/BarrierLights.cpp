/*
 * Compares the barrier's passable state with the closed look on each update, and swaps the two
 * looks when they disagree.
 */
#include "game/scenes/patches/BarrierLights.h"

#include "engine/core/GameObject.h"
#include "game/hazards/StopCar.h"

namespace game {

void BarrierLights::Update() {
    const StopCar* gate = barrier.get();
    if (!gate) {
        return;
    }
    const bool open = gate->passable();
    engine::GameObject* closed = closedLook.get();
    if (closed && closed->activeSelf() == open) {
        closed->setActive(!open);
        engine::setActive(openLook, open);
    }
}

} // namespace game
