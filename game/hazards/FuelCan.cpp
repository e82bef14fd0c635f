#include "game/hazards/FuelCan.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/hazards/CarContact.h"
#include "game/vehicle/FuelSystem.h"

namespace game {

namespace {
// The name of a patch's road surface, the only thing a can may stand on.
constexpr const char* kRoad = "Road";
} // namespace

void FuelCan::Start() {
    engine::RaycastHit hit;
    const bool found =
        engine::Physics::raycast(transform().position(), engine::Vector3::down(), hit, kReach,
                                 engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore);
    if (!found || !hit.collider || !onOwnRoad(hit.collider->entity())) {
        entity().setActive(false);
        return;
    }
    transform().setPosition(hit.point + engine::Vector3{0.0f, kLift, 0.0f});
}

// Pickups hang under a holder on their patch: the road must be that patch's own, not the meadow under
// a gap nor the top of a machine.
bool FuelCan::onOwnRoad(const engine::Entity& hit) const {
    if (hit.name() != kRoad) {
        return false;
    }
    const engine::Entity* holder = entity().parent();
    const engine::Entity* patch = holder ? holder->parent() : nullptr;
    return !patch || hit.parent() == patch;
}

void FuelCan::OnTriggerEnter(engine::Collider& other) {
    // A car is several colliders; the first of them to arrive takes the can.
    if (collected_ || !other.entity().compareTag("Player") || CarContact::isOpponent(other)) {
        return;
    }
    collected_ = true;
    if (FuelSystem* fuel = FuelSystem::_instance.get()) {
        fuel->Refuel();
    }
    CarContact::play(&SoundManager::_as_fuelSound);
    entity().setActive(false);
}

} // namespace game
