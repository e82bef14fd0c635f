#include "game/vehicle/CarRotate.h"

namespace game {

void CarRotate::Start() {}
void CarRotate::FixedUpdate() {}
void CarRotate::Rotate([[maybe_unused]] float value) {}
void CarRotate::CarBalancing() {}
bool CarRotate::airborne() const {
    return false;
}

} // namespace game
