#include "game/level/GameManagerScript.h"

namespace game {

void GameManagerScript::resetClassState() {}
void GameManagerScript::Awake() {}
void GameManagerScript::OnEnable() {}
void GameManagerScript::Start() {}
void GameManagerScript::Update() {}
engine::Routine GameManagerScript::LevelComplete() {
    co_return;
}
engine::Routine GameManagerScript::LevelFailed() {
    co_return;
}
engine::Routine GameManagerScript::LevelCompleteDirect([[maybe_unused]] float tm) {
    co_return;
}
engine::Routine GameManagerScript::LevelCompleteForTryOnce() {
    co_return;
}
engine::Routine GameManagerScript::LevelCompleteFor_Bonuse() {
    co_return;
}
void GameManagerScript::IncreamentEnemies() {}
void GameManagerScript::CarParentNull() {}
void GameManagerScript::enableCarCamera() {}
void GameManagerScript::setCamerasTarget() {}
void GameManagerScript::setCamerasTarget([[maybe_unused]] engine::GameObject* target) {}
void GameManagerScript::turningOffCamera() {}
void GameManagerScript::MovetoNextLevel() {}
void GameManagerScript::UpdateLevelEconomy() {}
void GameManagerScript::M_LevelComplete() {}
void GameManagerScript::bonusLevelLoad() {}
void GameManagerScript::tutorialComplete() {}
void GameManagerScript::RCar() {}
void GameManagerScript::RevivePlayer([[maybe_unused]] engine::Vector3 position) {}
void GameManagerScript::setHelicopterPosition([[maybe_unused]] engine::Vector3 position) {}
void GameManagerScript::sidePose([[maybe_unused]] bool on) {}
void GameManagerScript::CameraOnDepth([[maybe_unused]] bool on) {}
void GameManagerScript::CameraOnHight([[maybe_unused]] bool on) {}
void GameManagerScript::Active2ndcamera() {}
void GameManagerScript::LevelTimer() {}
void GameManagerScript::UpdateTime([[maybe_unused]] float seconds) {}
void GameManagerScript::HideBannerGameplay() {}
game::UIController* GameManagerScript::uiController() const {
    return {};
}
void GameManagerScript::M_LoadLevel() {}
void GameManagerScript::M_CalculateScore() {}
engine::Routine GameManagerScript::showStars([[maybe_unused]] std::int32_t count) {
    co_return;
}
engine::Routine GameManagerScript::ResetCar() {
    co_return;
}
engine::Routine GameManagerScript::active2ndCameraRoutine() {
    co_return;
}
engine::Routine GameManagerScript::tutorialReturn() {
    co_return;
}
bool GameManagerScript::challengeObjectivesMet() const {
    return false;
}

} // namespace game
