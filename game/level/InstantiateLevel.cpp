#include "game/level/InstantiateLevel.h"

namespace game {

void InstantiateLevel::Awake() {
    registerInstance(this);
    if (!levels.empty()) {
        engine::instantiate(levels.front());
    }
}

} // namespace game
