#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class VehicleController;
}

namespace game {

/// Spawns computer cars and every few seconds gives each a new engine torque and top speed picked from
/// two lists.
class AiCarManager : public engine::Component {
public:
    /// Seconds between speed refreshes, and before the first.
    static constexpr float kRefreshInterval = 4.0f;

    /// The computer car template.
    engine::Prefab ai_car;
    /// The spawned cars' controllers.
    std::vector<engine::Ref<engine::VehicleController>> aiCars;
    /// Engine torque choices, newton-metres.
    std::vector<int> engineTorque;
    /// Top speed choices, km/h.
    std::vector<int> maxspeed;

    void Awake() override;

    /// Spawns `count` copies of `ai_car` and gives them their first speeds.
    void NoOfCars(int count);
    /// Gives every car a torque and a top speed picked independently from the lists, while the level runs.
    void UpdateAiCarsSpeed();
};

} // namespace game
