#include "game/hazards/Box.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/CarContact.h"
#include "game/level/GameManagerScript.h"

namespace game {

namespace {
// How far the push on a piece tips up from the car's heading, so the pieces rise as they fly.
constexpr float kLiftShare = 0.4f;
// The push is shared out over the pieces by mass, so a box flies the same however it is cut.
constexpr float kPushPerKilogram = 0.013f;
} // namespace

void Box::OnEnable() {
    for (const auto& piece : rb_objects) {
        if (engine::Rigidbody* rb = piece.get()) {
            rb->gameObject().setLayer(0);
        }
    }
    if (engine::GameObject* shell = rbMaincube.get()) {
        shell->setLayer(0);
    }
}

void Box::Start() {
    engine::GameObject* car = GameManagerScript::Vehicle.get();
    playerBody_ = car ? car->getComponent<engine::Rigidbody>() : nullptr;
}

void Box::OnTriggerEnter(engine::Collider& other) {
    if (broken_ || !CarContact::isCar(other)) {
        return;
    }
    // The car may have changed since start (a garage swap spawns another); the colliding car is the
    // one whose speed counts, and with no body at all the box still breaks, only without a push.
    engine::Rigidbody* body = CarContact::body(other);
    if (!body) {
        body = playerBody_.get();
    }
    engine::Vector3 along = engine::Vector3::forward();
    if (body) {
        along = body->transform().forward();
        force = engine::Vector3::dot(body->velocity(), along) * 100.0f;
    }
    breakApart(along);
}

void Box::breakApart(const engine::Vector3& along) {
    broken_ = true;
    engine::GameObject& go = gameObject();
    if (engine::GameObject* intact = go.child(0)) {
        intact->setActive(false);
    }
    engine::setActive(rbMaincube, true);
    engine::setActive(part, false);
    const engine::Vector3 push = (along + engine::Vector3::up() * kLiftShare).normalized() * force;
    for (const auto& piece : rb_objects) {
        engine::Rigidbody* rb = piece.get();
        if (!rb) {
            continue;
        }
        rb->setUseGravity(true);
        rb->setIsKinematic(false);
        rb->addForce(push * (rb->mass() * kPushPerKilogram), engine::ForceMode::Impulse);
        engine::destroy(&rb->gameObject(), kPiecesLast);
    }
    CarContact::play(&SoundManager::_as_metalBox);
}

} // namespace game
