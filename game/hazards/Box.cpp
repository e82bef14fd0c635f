#include "game/hazards/Box.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"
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
        if (engine::RigidBody* rb = piece.get()) {
            rb->entity().setLayer(0);
        }
    }
    if (engine::Entity* shell = rbMaincube.get()) {
        shell->setLayer(0);
    }
}

void Box::Start() {
    engine::Entity* car = GameManagerScript::Vehicle.get();
    playerBody_ = car ? car->getComponent<engine::RigidBody>() : nullptr;
}

void Box::OnTriggerEnter(engine::Collider& other) {
    if (broken_ || !CarContact::isCar(other)) {
        return;
    }
    // The car may have changed since start (a garage swap spawns another); the colliding car is the
    // one whose speed counts, and with no body at all the box still breaks, only without a push.
    engine::RigidBody* body = CarContact::body(other);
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
    engine::Entity& go = entity();
    if (engine::Entity* intact = go.child(0)) {
        intact->setActive(false);
    }
    engine::setActive(rbMaincube, true);
    engine::setActive(part, false);
    const engine::Vector3 push = (along + engine::Vector3::up() * kLiftShare).normalized() * force;
    for (const auto& piece : rb_objects) {
        engine::RigidBody* rb = piece.get();
        if (!rb) {
            continue;
        }
        rb->setUseGravity(true);
        rb->setIsKinematic(false);
        rb->addForce(push * (rb->mass() * kPushPerKilogram), engine::ForceMode::Impulse);
        engine::destroy(&rb->entity(), kPiecesLast);
    }
    CarContact::play(&SoundManager::_as_metalBox);
}

} // namespace game
