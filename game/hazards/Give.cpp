/*
 * Runs the bound operations for each entering collider tagged "Player", so a car with two such
 * colliders runs them twice.
 */
#include "game/hazards/Give.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"

namespace game {

void Give::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) {
        engine::Log::info("Player");
        OnTrg.invoke();
    }
}

} // namespace game
