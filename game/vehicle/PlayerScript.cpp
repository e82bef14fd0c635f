/*
 * Turns the car's yaw back towards world zero in each physics step while all four wheel flags are
 * set and `isDead` is not.
 */
#include "game/vehicle/PlayerScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace game {

void PlayerScript::FixedUpdate() {
    if (isDead) {
        return;
    }
    allWheelsHitting = FLWheelHitting && FRWheelHitting && RLWheelHitting && RRWheelHitting;
    if (!allWheelsHitting) {
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 e = t.eulerAngles();
    const engine::Quaternion straight = engine::Quaternion::euler(e.x, 0.0f, e.z);
    const float dt = engine::Engine::current().time().fixedDeltaTime();
    // A 0.02 s step covers about 2% of the remaining turn, so the correction eases out.
    t.setRotation(engine::Quaternion::lerp(t.rotation(), straight, dt));
}

} // namespace game
