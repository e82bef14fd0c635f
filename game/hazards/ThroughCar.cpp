/*
 * Throws a car that enters the pad's trigger and flips the pad under it. An entry must pass the
 * car test and count as new for inside_, which OnTriggerExit keeps up to date; then the pad flips,
 * the car's velocity is cleared and the push is added. Setting _through asks for the flip alone,
 * which Update starts once and then clears the flag.
 */
#include "game/hazards/ThroughCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/hazards/CarContact.h"
#include "game/vehicle/SoundManager.h"

namespace game {

namespace {
constexpr float kFlipAngle = 90.0f;
constexpr float kFoldDelay = 1.0f;
constexpr float kOpponentLift = 0.25f;
constexpr std::int32_t kImpulse = 0;
constexpr std::int32_t kForce = 1;
} // namespace

void ThroughCar::Update() {
    if (_through) {
        flip();
        _through = false;
    }
}

void ThroughCar::OnTriggerEnter(engine::Collider& other) {
    if (!CarContact::isCar(other) || !inside_.enter(other)) {
        return;
    }
    flip();
    engine::RigidBody* rb = CarContact::body(other);
    if (!rb) {
        return;
    }
    // Cleared before the push, so the launch does not depend on how fast the car arrived.
    rb->setVelocity(engine::Vector3::zero());
    const bool opponent = CarContact::isOpponent(other);
    if (!opponent) {
        rb->addTorque({_rtForce, 0.0f, 0.0f}, engine::ForceMode::Impulse);
        if (SoundManager* board = SoundManager::_instance.get(); board && board->_as_CarLAuncherSound) {
            board->_as_CarLAuncherSound->play();
        }
    }
    // A zero factor would make the player's lift infinite; such a pad lifts like the opponent's.
    const float playerLift = carYFactor != 0.0f ? force / carYFactor : force * kOpponentLift;
    if (_forcetype == kForce) {
        rb->addForce({0.0f, playerLift, force}, engine::ForceMode::Force);
    } else if (_forcetype == kImpulse) {
        // With force 800 and carYFactor 2 the player's lift is 400, while the opponent's is 800 *
        // 0.25 = 200.
        rb->addForce({0.0f, opponent ? force * kOpponentLift : playerLift, force},
                     engine::ForceMode::Impulse);
    }
}

void ThroughCar::OnTriggerExit(engine::Collider& other) {
    if (CarContact::isCar(other)) {
        inside_.exit(other);
    }
}

void ThroughCar::flip() {
    engine::Transform& t = transform();
    // Drops tweens still running on the pad, so a flip begun during a fold does not compete with
    // the old one for the same rotation.
    engine::TweenManager::current().kill(&entity());
    const engine::Vector3 e = t.localEulerAngles();
    engine::tweens::localRotate(t, {kFlipAngle, e.y, e.z}, _speed);
    // Both tweens are created together, so the delay counts from the start of the flip: with
    // _speed 0.2 the pad is up at 0.2 s, starts folding at 1 s and is flat at 1.2 s.
    engine::tweens::localRotate(t, {0.0f, e.y, e.z}, _speed).delay(kFoldDelay);
}

} // namespace game
