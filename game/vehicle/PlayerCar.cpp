#include "game/vehicle/PlayerCar.h"

namespace game {

void PlayerCar::Awake() {}
void PlayerCar::Update() {}
void PlayerCar::FixedUpdate() {}
void PlayerCar::Accelerator([[maybe_unused]] bool pressed, [[maybe_unused]] bool boost) {}
void PlayerCar::Nos([[maybe_unused]] bool flag) {}
void PlayerCar::SliderChange([[maybe_unused]] float value) {}
void PlayerCar::CameraForBridge() {}
void PlayerCar::CameraForRoad() {}
void PlayerCar::ChangeCameraAngle([[maybe_unused]] bool flag) {}
void PlayerCar::ChangeCameraState([[maybe_unused]] std::int32_t state) {}
void PlayerCar::ChangeCameraState([[maybe_unused]] bool rounded,
                                  [[maybe_unused]] engine::GameObject* target) {}
void PlayerCar::lerping([[maybe_unused]] bool flag, [[maybe_unused]] float x) {}
void PlayerCar::CurrRotation() {}
void PlayerCar::LevelComplete1() {}
void PlayerCar::crush() {}

} // namespace game
