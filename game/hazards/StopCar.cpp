/*
 * Runs a repeating timer that opens the barrier, with each opening scheduling its own closing.
 */
#include "game/hazards/StopCar.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"

namespace game {

void StopCar::Start() {
    setPassable(false);
    // The period is 3 + 10 = 13 s, so it opens at 9 s and 22 s and closes at 12 s and 25 s.
    invokeRepeating("open", kFirstOpening, kOpenFor + kClosedFor, [this] {
        setPassable(true);
        invoke("close", kOpenFor, [this] { setPassable(false); });
    });
}

void StopCar::setPassable(bool on) {
    if (auto* c = entity().getComponent<engine::Collider>()) {
        c->setIsTrigger(on);
    }
}

bool StopCar::passable() const {
    const auto* c = entity().getComponent<engine::Collider>();
    return c && c->isTrigger();
}

} // namespace game
