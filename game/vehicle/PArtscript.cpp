/*
 * HealthScript enables this component when a car enters the trigger, and OnEnable then activates
 * the listed objects, skipping empty references.
 */
#include "game/vehicle/PArtscript.h"

#include "engine/util/Log.h"

namespace game {

void PArtscript::OnEnable() {
    engine::Log::info(name());
    for (const auto* list : {&sparkpart, &fire_flame}) {
        for (const auto& go : *list) {
            if (go) {
                go->setActive(true);
            }
        }
    }
}

} // namespace game
