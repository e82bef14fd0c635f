#include "game/hazards/Enterance.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RotationTweener.h"
#include "game/hazards/CarContact.h"

namespace game {

void Enterance::OnTriggerEnter(engine::Collider& other) {
    if (CarContact::isCar(other) && cars_.enter(other)) {
        swing(true);
    }
}

void Enterance::OnTriggerExit(engine::Collider& other) {
    // Closing as the first of a car's colliders leaves would swing the wings into the rest of it.
    if (CarContact::isCar(other) && cars_.exit(other)) {
        swing(false);
    }
}

void Enterance::swing(bool open) {
    for (const auto& ref : enterancegate) {
        if (engine::RotationTweener* wing = ref.get()) {
            wing->play(open);
        }
    }
}

} // namespace game
