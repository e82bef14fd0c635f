#include "game/vehicle/OpponentSpeedZones.h"

#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/SetEnemySpeed.h"

#include <array>
#include <utility>

namespace game {

namespace {
constexpr float kKmhPerMs = 3.6f;
// Wide and tall enough for a car on its lane at any height the road takes there.
constexpr float kZoneWidth = 12.0f;
constexpr float kZoneHeight = 16.0f;
constexpr float kZoneDepth = 2.0f;

// The 30-m gap: at less than about 105 km/h a climb-damped car comes down on the far face. The zone
// starts 40 m before its run-in, enough to reach the target from the pace of the first level.
constexpr std::array<std::pair<std::string_view, OpponentSpeedZones::Target>, 1> kTargets{{
    {"Gap30", {115.0f, 74.0f}},
}};
} // namespace

OpponentSpeedZones::Target OpponentSpeedZones::target(std::string_view patch) {
    for (const auto& [name, t] : kTargets) {
        if (name == patch) {
            return t;
        }
    }
    return {};
}

void OpponentSpeedZones::place(engine::Entity& track, const AiController& ai) {
    if (ai._paceKmh <= 0.0f || ai._paceTorque <= 0.0f) {
        return;
    }
    for (std::size_t i = 0; i < track.childCount(); ++i) {
        engine::Entity& patch = *track.child(i);
        const Target t = target(patch.name());
        if (t.kmh <= ai._paceKmh) {
            continue;
        }
        engine::Entity& zone = patch.createChild("SetEnemySpeed");
        zone.transform().setLocalPosition({0.0f, 0.0f, -t.lead});
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.setSize({kZoneWidth, kZoneHeight, kZoneDepth});
        box.setIsTrigger(true);
        auto& speed = zone.addComponent<SetEnemySpeed>();
        const float ratio = t.kmh / ai._paceKmh;
        speed.newSpeed = ai._paceTorque * ratio * ratio;
        // Out to the patch's far side and a little more.
        speed.resetTime = 2.0f * t.lead / (t.kmh / kKmhPerMs) + kSpareSeconds;
    }
}

} // namespace game
