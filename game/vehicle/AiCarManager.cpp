/*
 * Spawns computer cars, keeps their controllers in aiCars and re-rolls their torque and top speed
 * on a repeating timer.
 */
#include "game/vehicle/AiCarManager.h"

#include "engine/util/Random.h"
#include "engine/vehicle/VehicleController.h"
#include "game/level/GameManagerScript.h"

namespace game {

namespace {
// A uniformly chosen entry; an empty list leaves the value as it is.
void pick(const std::vector<int>& choices, float& value) {
    if (!choices.empty()) {
        // The index below stays valid because range leaves out its upper bound.
        const int i = engine::Random::global().range(0, static_cast<int>(choices.size()));
        value = static_cast<float>(choices[static_cast<std::size_t>(i)]);
    }
}
} // namespace

void AiCarManager::Awake() {
    // Ticks from Awake on, but a tick before the level starts changes nothing.
    invokeRepeating("UpdateAiCarsSpeed", kRefreshInterval, kRefreshInterval, [this] { UpdateAiCarsSpeed(); });
}

void AiCarManager::NoOfCars(int count) {
    if (!ai_car) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Entity* car = engine::instantiate(ai_car);
        // A copy without a controller stays spawned but is never given speeds.
        if (auto* controller = car->getComponent<engine::VehicleController>()) {
            aiCars.emplace_back(controller);
        }
    }
    // Before gameStart this does nothing, and the cars keep the template's values until a later
    // tick.
    UpdateAiCarsSpeed();
}

void AiCarManager::UpdateAiCarsSpeed() {
    const GameManagerScript* level = GameManagerScript::Instance();
    if (!level || !level->gameStart) {
        return;
    }
    for (const auto& ref : aiCars) {
        if (engine::VehicleController* car = ref.get()) {
            pick(engineTorque, car->engineTorque);
            pick(maxspeed, car->maxSpeed);
        }
    }
}

} // namespace game
