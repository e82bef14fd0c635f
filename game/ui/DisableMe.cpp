/*
 * Schedules the object's hiding or destruction as soon as it is enabled, reading the destroy flag
 * at that moment.
 */
#include "game/ui/DisableMe.h"

#include "engine/core/Entity.h"

namespace game {

void DisableMe::OnEnable() {
    if (destroy) {
        engine::destroy(&entity(), time);
        return;
    }
    invoke("DisableMe", time, [this] { entity().setActive(false); });
}

} // namespace game
