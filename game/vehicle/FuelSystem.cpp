#include "game/vehicle/FuelSystem.h"

namespace game {

void FuelSystem::Start() {}
void FuelSystem::SuccessRefill() {}
engine::Routine FuelSystem::drain() {
    co_return;
}

} // namespace game
