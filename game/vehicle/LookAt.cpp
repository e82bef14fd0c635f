/*
 * Swings a car part towards a detached target while a checked wheel is on the ground. Update()
 * turns the part first, then measures its pitch and clamps it, and the result decides through
 * CanApplyForce whether the next grounded frame may turn.
 */
#include "game/vehicle/LookAt.h"

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace game {

void LookAt::Start() {
    car_ = entity().getComponentInParent<engine::VehicleController>(true);
    if (engine::Entity* t = target.get()) {
        t->setParent(nullptr, true);
    }
}

bool LookAt::grounded() const {
    const engine::VehicleController* car = car_.get();
    if (!car) {
        return false;
    }
    using Wheel = engine::VehicleController::Wheel;
    // One of these two wheels touching is enough; a missing wheel counts as airborne.
    for (Wheel w : {Wheel::RearLeft, Wheel::FrontRight}) {
        if (const engine::WheelCollider* wheel = car->wheel(w); wheel && wheel->isGrounded()) {
            return true;
        }
    }
    return false;
}

void LookAt::Update() {
    engine::Entity* part = lookParent.get();
    const engine::Entity* aim = target.get();
    if (!part || !aim || !grounded()) {
        return;
    }
    engine::Transform& t = part->transform();
    if (CanApplyForce) {
        const engine::Vector3 to = aim->transform().position() - t.position();
        const float dt = engine::Engine::current().time().deltaTime();
        t.setRotation(
            engine::Quaternion::slerp(t.rotation(), engine::Quaternion::lookRotation(to), LerpSpeed * dt));
    }
    // Nose-up pitch reads as 360 less the angle; past the limit it is held at the limit.
    const float x = t.eulerAngles().x;
    // Makes nose-up positive: 350 reads as 10, while 20, nose down, reads as -20.
    const float up = x > 180.0f ? 360.0f - x : -x;
    if (up > targetRotXLimit) {
        engine::Vector3 local = t.localEulerAngles();
        // A limit of 15 is written back as 345. The test uses the world pitch, but the clamp sets
        // the local one.
        local.x = 360.0f - targetRotXLimit;
        t.setLocalEulerAngles(local);
        CanApplyForce = false;
    } else {
        CanApplyForce = true;
    }
}

} // namespace game
