/*
 * Schedules one delayed swap in Start that deactivates Target and then activates ExpParticle.
 */
#include "game/hazards/bombexplosionscript.h"

#include "engine/core/Entity.h"

namespace game {

void bombexplosionscript::Start() {
    invoke("explode", TimeToInstantiateParticle, [this] {
        engine::setActive(Target, false);
        engine::setActive(ExpParticle, true);
    });
}

} // namespace game
