/*
 * Answers hazards' questions about a collider by walking from it to the car that owns it. Lookups
 * try the attached rigid body first and then the collider's parents, and the other queries build
 * on these. Nothing is stored, so each call reflects the scene as it is.
 */
#include "game/hazards/CarContact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

engine::RigidBody* CarContact::body(const engine::Collider& other) {
    if (engine::RigidBody* attached = other.attachedRigidBody()) {
        return attached;
    }
    return other.entity().getComponentInParent<engine::RigidBody>();
}

// Never null: without a body, the collider's own object stands in for the car.
engine::Entity& CarContact::car(const engine::Collider& other) {
    engine::RigidBody* rb = body(other);
    return rb ? rb->entity() : other.entity();
}

HealthScript* CarContact::health(const engine::Collider& other) {
    // The car's root carries the health; a collider on a child finds it through the body first, which
    // also works for colliders parked outside the car's tree.
    if (const engine::RigidBody* rb = other.attachedRigidBody()) {
        if (auto* h = rb->entity().getComponent<HealthScript>()) {
            return h;
        }
    }
    return other.entity().getComponentInParent<HealthScript>();
}

AiController* CarContact::opponent(const engine::Collider& other) {
    if (const engine::RigidBody* rb = other.attachedRigidBody()) {
        if (auto* ai = rb->entity().getComponent<AiController>()) {
            return ai;
        }
    }
    return other.entity().getComponentInParent<AiController>();
}

bool CarContact::isOpponent(const engine::Collider& other) {
    if (opponent(other)) {
        return true;
    }
    // An opponent without an AiController is still recognised by the player type on its health.
    const HealthScript* h = health(other);
    return h && h->_playerType == playerType::AiPlayer;
}

// The opponent is ruled out first, so a PlayerCar found among an opponent's parents is never
// returned.
PlayerCar* CarContact::player(const engine::Collider& other) {
    return isOpponent(other) ? nullptr : other.entity().getComponentInParent<PlayerCar>();
}

bool CarContact::isCar(const engine::Collider& other) {
    const engine::Entity& go = other.entity();
    // The "Enemy" tag alone is not enough; an AiController must be found too, so other objects
    // with that tag are ignored.
    return go.compareTag("Player") || (go.compareTag("Enemy") && opponent(other));
}

// Takes a pointer to member, so the source is looked up on whichever board exists at the time of
// the call.
void CarContact::play(SoundManager::Source SoundManager::*source) {
    SoundManager* board = SoundManager::_instance.get();
    if (engine::AudioSource* s = board ? (board->*source).get() : nullptr) {
        s->play();
    }
}

} // namespace game
