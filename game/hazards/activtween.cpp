/*
 * Enables the referenced tween when a car's collider enters; with no tween set the trigger does
 * nothing, and nothing here disables it again.
 */
#include "game/hazards/activtween.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Tweener.h"
#include "game/hazards/CarContact.h"

namespace game {

void activtween::OnTriggerEnter(engine::Collider& other) {
    if (engine::Tweener* tween = tp.get(); tween && CarContact::isCar(other)) {
        tween->setEnabled(true);
    }
}

} // namespace game
