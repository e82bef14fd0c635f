/*
 * Invokes the bound event when a collider tagged "Player" enters and inside_ accepts it; exits are
 * reported back so that a later return can count again.
 */
#include "game/hazards/cameraChangeState.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void cameraChangeState::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player") && inside_.enter(other)) {
        ontriggerEnter.invoke();
    }
}

void cameraChangeState::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) {
        inside_.exit(other);
    }
}

} // namespace game
