#include "game/scenes/patches/LoopGate.h"

#include "engine/physics/Collider.h"

namespace game {

void LoopGate::OnTriggerEnter(engine::Collider& other) {
    // Only a car's body opens the gate, not another trigger brushing it.
    if (other.isTrigger() || !other.attachedRigidBody()) {
        return;
    }
    if (entry) {
        entry->setEnabled(false);
    }
    if (exit) {
        exit->setEnabled(true);
    }
}

} // namespace game
