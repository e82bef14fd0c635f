/*
 * Advises a pedal where the road ahead rises, by comparing the ground height under the car with
 * heights probed further along the world's forward axis. advise measures the speed along that same
 * axis, and groundAt casts each probe straight down and passes over the car's own colliders. There
 * is no advice when the car is slow enough, has no ground below it or finds no rise.
 */
#include "game/autopilot/StuntSpeed.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/vehicle/OpponentPace.h"

#include <optional>

namespace game {

namespace {
constexpr float kKmhPerMs = 3.6f;
// Probes start this high over the car, above the top of any ramp or loop within the look-ahead.
constexpr float kProbeLift = 30.0f;
constexpr float kProbeStep = 10.0f;

// Height of the road under `at`, not counting the car itself.
std::optional<float> groundAt(engine::Vector3 at, const engine::RigidBody& self) {
    const engine::Vector3 from{at.x, at.y + kProbeLift, at.z};
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(from, engine::Vector3::down(), 2.0f * kProbeLift,
                                     engine::Physics::kDefaultRaycastLayers, engine::TriggerHits::Ignore)) {
        if (hit.collider && hit.collider->attachedRigidBody() != &self) {
            return hit.point.y;
        }
    }
    return std::nullopt;
}
} // namespace

std::optional<HazardTiming::Pedal> StuntSpeed::advise(const engine::Entity& car,
                                                      const engine::RigidBody& body) {
    const float kmh = engine::Vector3::dot(body.velocity(), engine::Vector3::forward()) * kKmhPerMs;
    if (kmh <= OpponentPace::kStuntTopKmh) {
        return std::nullopt;
    }
    const engine::Vector3 at = car.transform().position();
    const std::optional<float> here = groundAt(at, body);
    if (!here) {
        return std::nullopt;
    }
    // Six probes, at 10 to 60 m. One that finds no ground is passed over, so a rise beyond a gap
    // still counts.
    for (float ahead = kProbeStep; ahead <= kLookAhead; ahead += kProbeStep) {
        const std::optional<float> there = groundAt({at.x, at.y, at.z + ahead}, body);
        if (there && *there > *here + kRise) {
            // At 2 km/h over the stunts' speed the car holds, at 4 it brakes; exactly 3 still
            // holds.
            return kmh > OpponentPace::kStuntTopKmh + kBrakeOver ? HazardTiming::Pedal::Brake
                                                                 : HazardTiming::Pedal::Hold;
        }
    }
    return std::nullopt;
}

} // namespace game
