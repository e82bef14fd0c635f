#include "game/vehicle/Catapult.h"

namespace game {

void Catapult::lerpTime([[maybe_unused]] float targetTime, [[maybe_unused]] float LerpTimeTo) {}
void Catapult::Awake() {}
void Catapult::Start() {}
void Catapult::FixedUpdate() {}
void Catapult::setMovementButtons([[maybe_unused]] bool show) {}
void Catapult::SetRotateButtons([[maybe_unused]] bool show) {}
void Catapult::turnOffTutorial() {}
void Catapult::enableCar() {}

} // namespace game
