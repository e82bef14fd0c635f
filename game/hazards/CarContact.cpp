#include "game/hazards/CarContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/PlayerCar.h"

#include <algorithm>

namespace game {

bool CarContact::isCar(engine::Collider& other) {
    const engine::GameObject& go = other.gameObject();
    return go.compareTag("Player") || (go.compareTag("Enemy") && isOpponent(other));
}

engine::Rigidbody* CarContact::body(engine::Collider& other) {
    if (engine::Rigidbody* attached = other.attachedRigidbody()) {
        return attached;
    }
    return other.gameObject().getComponentInParent<engine::Rigidbody>();
}

engine::GameObject& CarContact::car(engine::Collider& other) {
    engine::Rigidbody* rb = body(other);
    return rb ? rb->gameObject() : other.gameObject();
}

AiController* CarContact::opponent(engine::Collider& other) {
    return other.gameObject().getComponentInParent<AiController>();
}

bool CarContact::isOpponent(engine::Collider& other) {
    if (opponent(other)) {
        return true;
    }
    const auto* health = other.gameObject().getComponentInParent<HealthScript>();
    return health && health->_playerType == playerType::AiPlayer;
}

PlayerCar* CarContact::player(engine::Collider& other) {
    return isOpponent(other) ? nullptr : other.gameObject().getComponentInParent<PlayerCar>();
}

bool CarContact::enter(engine::Collider& other) {
    // Cars destroyed while inside never send their exit.
    std::erase_if(inside_, [](const auto& e) { return !e.first; });
    engine::GameObject* key = &car(other);
    auto it =
        std::find_if(inside_.begin(), inside_.end(), [key](const auto& e) { return e.first.get() == key; });
    if (it != inside_.end()) {
        ++it->second;
        return false;
    }
    inside_.emplace_back(key, 1);
    return true;
}

void CarContact::exit(engine::Collider& other) {
    engine::GameObject* key = &car(other);
    auto it =
        std::find_if(inside_.begin(), inside_.end(), [key](const auto& e) { return e.first.get() == key; });
    if (it != inside_.end() && --it->second <= 0) {
        inside_.erase(it);
    }
}

} // namespace game
