#include "game/hazards/CarHurdleGpCrush.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/CarContact.h"
#include "game/vehicle/AiController.h"

namespace game {

namespace {
// The opponent is not meant to wait at the press: it is thrown through under it.
constexpr engine::Vector3 kOpponentShove{0.0f, 0.0f, 100000.0f};
} // namespace

void CarHurdleGpCrush::Start() {
    engine::Entity* press = crusher.get();
    if (!press) {
        return;
    }
    engine::Transform& t = press->transform();
    p0y_ = t.position().y;
    engine::Vector3 up = t.position();
    up.y = p0y_ + kLift;
    t.setPosition(up);
}

void CarHurdleGpCrush::OnTriggerEnter(engine::Collider& other) {
    // Once per car, not once per collider: a car arriving is one more cycle.
    if (!CarContact::isCar(other) || !cars_.enter(other)) {
        return;
    }
    if (AiController* ai = CarContact::opponent(other)) {
        ai_car = ai;
        // The sensor lies far enough ahead for a driver to stop: thrown from there the opponent meets
        // the press on its way down, so one that times the press itself is left to do so.
        engine::RigidBody* body = ai->watchHazards ? nullptr : CarContact::body(other);
        if (body) {
            body->addForce(kOpponentShove, engine::ForceMode::Impulse);
        }
    }
    ++cycles_;
    // Each arrival keeps its own chain of calls, so the cycles overlap rather than restart.
    invoke("pressDown", kFirstDrop, [this] { pressDown(); });
}

void CarHurdleGpCrush::OnTriggerExit(engine::Collider& other) {
    cars_.exit(other);
}

void CarHurdleGpCrush::pressDown() {
    engine::Entity* press = crusher.get();
    if (!press) {
        return;
    }
    engine::TweenManager::current().kill(press);
    engine::tweens::moveY(press->transform(), p0y_, f_animationSpeed).ease(engine::Ease::OutExpo);
    invoke("lift", delay, [this] { lift(); });
    invoke("pressSound", f_animationSpeed, [] { CarContact::play(&SoundManager::_as_PressMachineSound); });
}

void CarHurdleGpCrush::lift() {
    engine::Entity* press = crusher.get();
    if (!press) {
        return;
    }
    engine::TweenManager::current().kill(press);
    engine::tweens::moveY(press->transform(), p0y_ + kLift, f_animationSpeed);
    if (AiController* ai = ai_car.get()) {
        ai->_canMove = true;
        if (engine::RigidBody* body = ai->_rb.get()) {
            body->setConstraints(engine::RigidBodyConstraints::None);
            body->setConstraints(engine::RigidBodyConstraints::FreezeRotationY |
                                 engine::RigidBodyConstraints::FreezeRotationZ);
        }
    }
    invoke("pressDown", delay, [this] { pressDown(); });
}

} // namespace game
