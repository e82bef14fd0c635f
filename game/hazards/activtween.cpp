#include "game/hazards/activtween.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Tweener.h"

namespace game {

void activtween::OnTriggerEnter(engine::Collider& other) {
    if (engine::Tweener* tween = tp.get(); tween && other.gameObject().compareTag("Player")) {
        tween->setEnabled(true);
    }
}

} // namespace game
