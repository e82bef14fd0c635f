/*
 * Keeps no record of earlier entries, so OnTrg runs for each tagged collider that enters.
 */
#include "game/hazards/Give.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"

namespace game {

void Give::OnTriggerEnter(engine::Collider& other) {
    if (other.entity().compareTag("Player")) {
        engine::Log::info("Player");
        OnTrg.invoke();
    }
}

} // namespace game
