#include "game/vehicle/OpponentSpeedZones.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/SetEnemySpeed.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {
constexpr float kKmhPerMs = 3.6f;
// Wide and tall enough for a car on its lane at any height the road takes there.
constexpr float kZoneWidth = 12.0f;
constexpr float kZoneHeight = 16.0f;
constexpr float kZoneDepth = 2.0f;

// The 30-m gap: at less than about 105 km/h a climb-damped car comes down on the far face. A loop taken
// at more than about 125 km/h stalls on its climb, and at less than 80 barely clears its top; a mega
// ramp throws a car much faster than the starter's past the launcher that follows it on some tracks.
// Each zone starts 40 m before the patch's run-in, enough to reach the target from the pace.
constexpr std::array<std::pair<std::string_view, OpponentSpeedZones::Target>, 3> kTargets{{
    {"Gap30", {115.0f, 0.0f, 74.0f}},
    {"Loop", {85.0f, 118.0f, 59.0f}},
    {"MegaRamp", {0.0f, 120.0f, 56.0f}},
}};
} // namespace

float OpponentSpeedZones::Target::speedFor(float pace) const {
    const float fast = maxKmh > 0.0f ? std::min(pace, maxKmh) : pace;
    return std::max(fast, minKmh);
}

OpponentSpeedZones::Target OpponentSpeedZones::target(std::string_view patch) {
    for (const auto& [name, t] : kTargets) {
        if (name == patch) {
            return t;
        }
    }
    return {};
}

// A zone's torque is put back when its time is up to the torque the car came in with, so two zones'
// times must not overlap: the second would restore the first's torque and the car keep it. Inside a
// zone the car is no faster than the zone's speed, so ending each zone's time by the moment the car
// could reach the next one keeps them apart.
void OpponentSpeedZones::place(engine::Entity& track, const AiController& ai) {
    if (ai._paceKmh <= 0.0f || ai._paceTorque <= 0.0f) {
        return;
    }
    SetEnemySpeed* previous = nullptr;
    float previousZ = 0.0f;
    float previousMs = 0.0f;
    for (std::size_t i = 0; i < track.childCount(); ++i) {
        engine::Entity& patch = *track.child(i);
        const Target t = target(patch.name());
        const float kmh = t.speedFor(ai._paceKmh);
        if (kmh == ai._paceKmh) {
            continue;
        }
        engine::Entity& zone = patch.createChild("SetEnemySpeed");
        zone.transform().setLocalPosition({0.0f, 0.0f, -t.lead});
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.setSize({kZoneWidth, kZoneHeight, kZoneDepth});
        box.setIsTrigger(true);
        auto& speed = zone.addComponent<SetEnemySpeed>();
        const float ratio = kmh / ai._paceKmh;
        speed.newSpeed = ai._paceTorque * ratio * ratio;
        // Out to the patch's far side and a little more.
        const float ms = kmh / kKmhPerMs;
        speed.resetTime = 2.0f * t.lead / ms + kSpareSeconds;
        const float z = zone.transform().position().z;
        if (previous) {
            previous->resetTime = std::min(previous->resetTime, (z - previousZ) / previousMs - kSpareSeconds);
        }
        previous = &speed;
        previousZ = z;
        previousMs = ms;
    }
}

} // namespace game
