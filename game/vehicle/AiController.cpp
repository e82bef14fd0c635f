#include "game/vehicle/AiController.h"

namespace game {

void AiController::Stop() {}

} // namespace game
