/*
 * Runs an endless routine from Start that waits a random time and then calls fire, which turns the
 * nozzle, casts a ray along its forward axis and places a fire at the hit point. A missing nozzle
 * or a ray that does not end on terrain skips that shot, and the routine goes on to the next wait.
 */
#include "game/hazards/attackontruck.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerHits.h"
#include "engine/routine/Wait.h"
#include "engine/util/Random.h"

namespace game {

namespace {
constexpr float kMinWait = 4.0f;
constexpr float kMaxWait = 6.0f;
constexpr int kMinHeading = -60;
constexpr int kHeadingsEnd = 60;
constexpr float kReach = 1000.0f;
} // namespace

void attackontruck::Start() {
    startRoutine(swingForever());
}

engine::Routine attackontruck::swingForever() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::global().range(kMinWait, kMaxWait));
        fire();
    }
}

void attackontruck::fire() {
    engine::Entity* nozzle = BigRigGameobject.get();
    if (!nozzle) {
        return;
    }
    engine::Transform& t = nozzle->transform();
    const engine::Vector3 e = t.localEulerAngles();
    // Both bounds are int, so the heading is a whole number of degrees. It replaces the old y
    // angle rather than adding to it, so the swings do not drift.
    const int heading = engine::Random::global().range(kMinHeading, kHeadingsEnd);
    t.setLocalEulerAngles({e.x, static_cast<float>(heading), e.z});
    engine::RaycastHit hit;
    // The nozzle has already turned here, so it swings even when no fire is set. The ray stops at
    // the first solid hit, so an object standing before the ground blocks the shot.
    if (!BonFire ||
        !engine::Physics::raycast(t.position(), t.forward(), hit, kReach,
                                  engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore) ||
        !hit.collider || !hit.collider->entity().compareTag("Terrain")) {
        return;
    }
    engine::Entity* fire = engine::instantiate(BonFire, hit.point, engine::Quaternion::identity());
    if (fire) {
        // The turn that carries this object's up axis, not the nozzle's, onto the ground normal;
        // when the two already agree the fire keeps its rotation.
        const engine::Quaternion upright = engine::Quaternion::fromToRotation(transform().up(), hit.normal);
        fire->transform().setRotation(upright * fire->transform().rotation());
    }
}

} // namespace game
