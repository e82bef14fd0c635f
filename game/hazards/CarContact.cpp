/*
 * Resolves a collider that touched a hazard to the car behind it. The searches for health and for
 * the opponent's driver start at the object of the attached rigid body and fall back to the
 * collider's own parents. The player is settled by elimination: the opponent test runs first, and
 * only when it fails is a PlayerCar looked for. No result is stored, so each call searches again.
 */
#include "game/hazards/CarContact.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"

namespace game {

engine::Rigidbody* CarContact::body(const engine::Collider& other) {
    if (engine::Rigidbody* attached = other.attachedRigidbody()) {
        return attached;
    }
    return other.gameObject().getComponentInParent<engine::Rigidbody>();
}

engine::GameObject& CarContact::car(const engine::Collider& other) {
    engine::Rigidbody* rb = body(other);
    return rb ? rb->gameObject() : other.gameObject();
}

HealthScript* CarContact::health(const engine::Collider& other) {
    // The car's root carries the health; a collider on a child finds it through the body first, which
    // also works for colliders parked outside the car's tree.
    if (const engine::Rigidbody* rb = other.attachedRigidbody()) {
        if (auto* h = rb->gameObject().getComponent<HealthScript>()) {
            return h;
        }
    }
    return other.gameObject().getComponentInParent<HealthScript>();
}

AiController* CarContact::opponent(const engine::Collider& other) {
    if (const engine::Rigidbody* rb = other.attachedRigidbody()) {
        if (auto* ai = rb->gameObject().getComponent<AiController>()) {
            return ai;
        }
    }
    return other.gameObject().getComponentInParent<AiController>();
}

bool CarContact::isOpponent(const engine::Collider& other) {
    if (opponent(other)) {
        return true;
    }
    // With no AiController found, the player type on the health component decides, so a car marked
    // AiPlayer still counts as the opponent.
    const HealthScript* h = health(other);
    return h && h->_playerType == playerType::AiPlayer;
}

PlayerCar* CarContact::player(const engine::Collider& other) {
    return isOpponent(other) ? nullptr : other.gameObject().getComponentInParent<PlayerCar>();
}

bool CarContact::isCar(const engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    // The "Enemy" tag is not enough by itself: an AiController must be found as well, and a car
    // known as the opponent only by its health type does not pass.
    return go.compareTag("Player") || (go.compareTag("Enemy") && opponent(other));
}

// The effect is named by a pointer to member, as in &SoundManager::_as_PressMachineSound, so the
// board is looked up only when the sound is due.
void CarContact::play(SoundManager::Source SoundManager::*source) {
    SoundManager* board = SoundManager::_instance.get();
    if (engine::AudioSource* s = board ? (board->*source).get() : nullptr) {
        s->play();
    }
}

} // namespace game
