/*
 * On enable, schedules either destruction or hiding after `time` seconds; `destroy` takes
 * precedence.
 */
#include "game/ui/DisableMe.h"

#include "engine/core/GameObject.h"

namespace game {

void DisableMe::OnEnable() {
    if (destroy) {
        engine::destroy(&gameObject(), time);
        return;
    }
    invoke("DisableMe", time, [this] { gameObject().setActive(false); });
}

} // namespace game
