#include "game/level/UIController.h"

namespace game {

void UIController::resetClassState() {}
void UIController::Awake() {}
void UIController::Start() {}
void UIController::Update() {}
engine::Routine UIController::CountDownTimer() {
    co_return;
}
void UIController::GoImage() {}
void UIController::Setcontrols([[maybe_unused]] bool show) {}
void UIController::FlipCount([[maybe_unused]] const std::string& text) {}
void UIController::CoinsCollectedInLevel([[maybe_unused]] std::int32_t n) {}
void UIController::diamondsCollectedInLevel([[maybe_unused]] std::int32_t n) {}
void UIController::UpdateCurrency([[maybe_unused]] std::int32_t coins,
                                  [[maybe_unused]] std::int32_t diamonds) {}
void UIController::GetCurrencyFromPref() {}
void UIController::GiveCoins([[maybe_unused]] std::int32_t n) {}
void UIController::UpdateDriftPoints() {}
void UIController::FuelFailedLog() {}
void UIController::SpeedMeter([[maybe_unused]] float Zvalue, [[maybe_unused]] float rcarSpeed) {}
void UIController::ChangeOfNos([[maybe_unused]] float fill) {}
void UIController::RewardedVideoComplete() {}
void UIController::OnAccelerator([[maybe_unused]] bool pressed) {}
void UIController::OnBreak([[maybe_unused]] bool pressed) {}
void UIController::OnNos([[maybe_unused]] bool pressed) {}
void UIController::RotateAngelCar([[maybe_unused]] float f) {}
void UIController::PauseGame() {}
void UIController::ResumeGame() {}
void UIController::M_SettingPanelOnAndOff([[maybe_unused]] bool show) {}
void UIController::ShowPreviosSoundSetting() {}
void UIController::OnSliderSFXVolume() {}
void UIController::OnSliderMusicVolume() {}
void UIController::ToggleMusic() {}
void UIController::ToggleVibrateOnOff() {}
void UIController::OpenChallengePopup() {}
void UIController::CloseChallengePopup() {}
void UIController::CloseBonuseLevelScreen() {}
void UIController::DenyWatchVideoForRefill() {}
void UIController::closeVideoNotAvaliblePopup() {}
void UIController::Restart() {}
void UIController::BackToMM() {}
void UIController::LoadNextLevel() {}
void UIController::HintOk() {}
void UIController::StartLevel() {}
void UIController::BriefEndOk() {}
void UIController::LevelComlete() {}
void UIController::BonuseLevelComplete() {}
void UIController::LevelFailed() {}
void UIController::RevivePlayer() {}
void UIController::CongoScreent_Rewareded_video_success() {}
void UIController::OnReviveBtn() {}
void UIController::reviveWithOutAd() {}
void UIController::NoThanksBtn() {}
void UIController::Give2xCoins() {}
void UIController::ShowTreasurePanel() {}
void UIController::RateUspopup([[maybe_unused]] bool show) {}
void UIController::RateNow() {}
engine::Routine UIController::WaitForSecondsAndExecute([[maybe_unused]] float seconds,
                                                       [[maybe_unused]] std::function<void()> action) {
    co_return;
}
engine::Routine
UIController::WaitForSecondsAndExecuteRealTime([[maybe_unused]] float seconds,
                                               [[maybe_unused]] std::function<void()> action) {
    co_return;
}
void UIController::GPTimerCalCulation() {}
void UIController::RestartFromRevive() {}
engine::Routine UIController::loadnextLvl() {
    co_return;
}
engine::Routine UIController::pauseAds() {
    co_return;
}
void UIController::fadeAcceleratorHint() {}
void UIController::showVibration([[maybe_unused]] bool on) {}

} // namespace game
