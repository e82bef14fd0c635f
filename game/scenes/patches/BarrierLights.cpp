/*
 * Polls the gate and switches both looks only when the beams disagree with it, so an unchanged
 * state costs no calls.
 */
#include "game/scenes/patches/BarrierLights.h"

#include "engine/core/Entity.h"
#include "game/hazards/StopCar.h"

namespace game {

void BarrierLights::Update() {
    const StopCar* gate = barrier.get();
    if (!gate) {
        return;
    }
    const bool open = gate->passable();
    engine::Entity* closed = closedLook.get();
    if (closed && closed->activeSelf() == open) {
        closed->setActive(!open);
        engine::setActive(openLook, open);
    }
}

} // namespace game
