/*
 * Invokes ontriggerEnter when a "Player" collider is a new entry for inside_; exits pass the same
 * tag test, so both sides track the same colliders.
 */
#include "game/hazards/cameraChangeState.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace game {

void cameraChangeState::OnTriggerEnter(engine::Collider& other) {
    if (other.entity().compareTag("Player") && inside_.enter(other)) {
        ontriggerEnter.invoke();
    }
}

void cameraChangeState::OnTriggerExit(engine::Collider& other) {
    if (other.entity().compareTag("Player")) {
        inside_.exit(other);
    }
}

} // namespace game
