/*
 * Runs one gameplay session, from picking the car to the end screen. Awake chooses the car and
 * settles whether a stored checkpoint still applies, Start builds the track or bonus level, and
 * Update runs the clock once gameStart is set. Endings share the ended flag: the first to set it
 * wins, and routines that test it later return at once. Car index, checkpoint and revive allowance
 * are static, so they outlive a scene reload and have to be cleared explicitly. Results go to the
 * economy's level records and to preferences.
 */
#include "game/level/GameManagerScript.h"

#include "game/ads/AdsManager.h"
#include "game/level/HeliCopterMovement.h"
#include "game/rewards/ForceOpenTreasure.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/GameEconomy.h"
#include "game/data/M_StaticPrefStrings.h"
#include "game/level/BonusLevelRun.h"
#include "game/level/FlowManager.h"
#include "game/level/LevelSetting.h"
#include "game/level/Requirement.h"
#include "game/level/SceneManage.h"
#include "game/level/TracksAttributes.h"
#include "game/level/TracksHandler.h"
#include "game/level/UIController.h"
#include "game/menu/M_CarEconomy.h"
#include "game/menu/M_MenuController.h"
#include "game/rewards/Tutorial.h"
#include "game/vehicle/AiController.h"
#include "game/vehicle/CarRotate.h"
#include "game/vehicle/HealthScript.h"
#include "game/vehicle/OpponentSpeedZones.h"
#include "game/vehicle/PlayerCar.h"
#include "game/vehicle/SoundManager.h"

#include <string>

namespace game {

namespace {

constexpr float kLevelSeconds = 180.0f;
constexpr float kEndWait = 2.0f;
constexpr float kStarInterval = 0.1f;
constexpr float kTutorialReturnWait = 4.0f;
constexpr float kDirectCompleteWait = 6.0f;
constexpr int kLastArcadeLevel = 30;
constexpr int kRacingUnlockLevel = 15;
constexpr int kLowClockSecond = 22;
constexpr int kArcade = 1;
constexpr int kRacing = 2;
constexpr int kChallenge = 3;

using engine::setActive;

// Overload for components beside the engine's own: it switches the whole object the component sits
// on, while enable below switches only the component. Null is ignored, so callers can pass
// optional references unchecked.
void setActive(engine::Component* c, bool on) {
    if (c) {
        c->entity().setActive(on);
    }
}

void enable(engine::Component* c) {
    if (c) {
        c->setEnabled(true);
    }
}

// The object is looked up by name on each call, and nothing happens when the lookup finds none.
void switchOffTimerTick() {
    if (engine::Entity* tick = engine::Entity::find("TimerTick")) {
        tick->setActive(false);
    }
}

// The progression log lines name the modes this way.
const char* modeName(int mode) {
    switch (mode) {
    case kRacing:
        return "Race";
    case kChallenge:
        return "Challenge";
    default:
        return "Arcade";
    }
}

// A missing marker gives 0 instead of failing, so a distance of 0 can also mean that a marker is
// absent.
float distance(const engine::Ref<engine::Entity>& a, const engine::Ref<engine::Entity>& b) {
    return a && b ? engine::Vector3::distance(a->transform().position(), b->transform().position()) : 0.0f;
}

// The record of `level` (1-based) in a mode's list, or null with one log line when the list lacks it
// (the tutorial level 0 has no record in any list).
template <class Record>
Record* levelRecord(std::vector<Record>& list, int level) {
    // The lower bound is tested first, so the cast never sees a negative level. With 15 records,
    // level 15 maps to index 14 and level 16 is refused.
    if (level < 1 || static_cast<std::size_t>(level) > list.size()) {
        engine::Log::error("GameManagerScript: no level record for level " + std::to_string(level));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(level - 1)];
}

// Best time keeps the lowest remaining clock of all completions; coins stay in memory only.
template <class Record>
void recordCompletion(Record& r, float playerTime, int coins, int diamonds) {
    // The completed flag has to be tested before it is set below: a first completion stores its
    // time whatever best_time holds. After that, a stored 60 is replaced by 50 but not by 75.
    if (!r.completed || r.best_time > playerTime) {
        r.Best_time(playerTime);
    }
    r.Completed(true);
    if (r.Reward_coins < coins) {
        r.Reward_coins = coins;
    }
    if (r.most_gems < diamonds) {
        r.MostGems(diamonds);
    }
}

} // namespace

void GameManagerScript::resetClassState() {
    Vehicle = nullptr;
    CurrentCar_active = 0;
    _currLevelSelected = 0;
    clearCheckpoint();
    OneExtraRevive = true;
}

// Mode 0 stands for no stored checkpoint, which works because the modes here count from 1.
// OneExtraRevive is left alone, so dropping a checkpoint does not hand out another revive.
void GameManagerScript::clearCheckpoint() {
    checkpointactive = false;
    checkpointpostion = engine::Vector3::zero();
    checkpointname.clear();
    _lastLevelCheckPointActive = false;
    M_time_lastCheckPoint = 0.0f;
    checkpointMode = 0;
    checkpointLevel = 0;
}

namespace {
const bool kRegistered = (engine::ClassState::registerReset(&GameManagerScript::resetClassState), true);
}

void GameManagerScript::Awake() {
    registerInstance(this);
    M_timer = kLevelSeconds;
    if (UIController) {
        _uiController = UIController->getComponent<game::UIController>();
    }
    // Devices in this memory class run without the city objects, which leaves the scene less to
    // draw.
    if (Requirement::memoryClass(engine::Device::current().totalMemoryMB()) ==
        Requirement::MemoryClass::TwoGB) {
        for (const auto& o : city) {
            setActive(o, false);
        }
    }
    chooseVehicle();
    // However this run was started, another level's checkpoint never carries into it.
    if (checkpointMode != 0 &&
        (checkpointMode != LevelSetting::ModeNo || checkpointLevel != _currLevelSelected)) {
        clearCheckpoint();
    }
    // Taken only after a foreign checkpoint has been cleared, so a fresh level does not get the
    // revive launch. Update uses it up on the first running frame.
    launchAtGo = checkpointactive;
    // The saved clock is used for one run only: the flag drops even if the checkpoint was just
    // cleared. With 95 seconds saved, the run starts at 95 instead of 180.
    if (_lastLevelCheckPointActive) {
        _lastLevelCheckPointActive = false;
        if (checkpointactive) {
            M_timer = M_time_lastCheckPoint;
        }
    }
    // Needs the car that chooseVehicle picked above, since the sound manager follows that car's
    // controller.
    if (_soundManager && Vehicle) {
        _soundManager->carController = Vehicle->getComponent<engine::VehicleController>();
    }
}

// Safe to repeat, so it lives here: a level run always starts with grip off, sound on and no dimming.
void GameManagerScript::OnEnable() {
    if (_groundFriction) {
        _groundFriction->setStaticFriction(0.0f);
        _groundFriction->setDynamicFriction(0.0f);
    }
    engine::AudioListener::setVolume(1.0f);
    engine::Device::current().setSleepTimeout(engine::Device::kSleepNever);
}

// A try-once car beats an equipped one, and an equipped one beats the index already held. The loop
// has no break, so with vehicles 1 and 4 both equipped the result is 4. tryOnceCarUnlock counts
// from 1, so 3 means index 2. The result is not range checked here; chooseVehicle does that.
std::int32_t GameManagerScript::wantedCarIndex(const GameEconomy& economy) {
    std::int32_t index = CurrentCar_active;
    for (std::size_t i = 0; i < economy.vehicles.size(); ++i) {
        if (economy.vehicles[i].equipped) {
            index = static_cast<std::int32_t>(i);
        }
    }
    if (M_CarEconomy::TryOnce_VehicalSelection) {
        index = M_CarEconomy::tryOnceCarUnlock - 1;
    }
    return index;
}

void GameManagerScript::chooseVehicle() {
    CurrentCar_active = wantedCarIndex(economy());
    // Catches an index with no car object behind it, for instance -1 from a try-once number of 0,
    // or an economy that lists more vehicles than the scene has cars.
    if (CurrentCar_active < 0 || static_cast<std::size_t>(CurrentCar_active) >= Vehicles.size()) {
        engine::Log::error("GameManagerScript: no car object for vehicle " +
                           std::to_string(CurrentCar_active) + ", driving car 0");
        CurrentCar_active = 0;
    }
    // Switching them all off first leaves exactly one car active, whatever state the scene was
    // saved in.
    for (const auto& car : Vehicles) {
        setActive(car, false);
    }
    // Vehicle becomes null when the scene has no cars, so the other methods test it before use.
    Vehicle = Vehicles.empty() ? nullptr : Vehicles[static_cast<std::size_t>(CurrentCar_active)];
    if (!Vehicle) {
        return;
    }
    Vehicle->setActive(true);
    Vehicle->setTag("Player");
    if (CompleteVirtualCamera) {
        CompleteVirtualCamera->setLookAt(Vehicle.get());
    }
}

void GameManagerScript::Start() {
    cameraStateAnimator = entity().getComponent<engine::Animator>();
    _currLevel = _currLevelSelected;
    M_LoadLevel();
    // M_LoadLevel has already written the bonus title by now, so a bonus run must not overwrite it
    // with a level number.
    if (_levelTxt && !BonusLevelRun::active) {
        _levelTxt->setText("Level " + std::to_string(_currLevelSelected));
    }
    if (auto* ads = AdsManager::Instance.get()) {
        ads->HIDE_BANNER();
        ads->SHOW_BANNER(AdPlacement::Gameplay);
    }
    engine::Log::info(std::string("LevelProgression_Started_") + modeName(LevelSetting::ModeNo) +
                      std::to_string(_currLevelSelected));
}

// Builds the track, takes its start and end markers, and passes them to the car and the progress
// bars. Racing then adds the opponent with a track of its own. The markers have to be read before
// the distance is measured and before the car receives them.
void GameManagerScript::M_LoadLevel() {
    // A bonus run drives one of the scene's bonus levels instead of a track of the mode.
    if (BonusLevelRun::active) {
        bonusLevelLoad();
        return;
    }
    const int mode = LevelSetting::ModeNo;
    engine::Log::info("Mode = " + std::to_string(mode));
    TracksHandler* tracks = TracksHandler::Instance();
    if (!tracks) {
        engine::Log::error("GameManagerScript: no track handler in the scene");
        return;
    }
    game::UIController* ui = uiController();
    engine::Slider* enemyBar = ui ? ui->_enemySlider.get() : nullptr;
    setActive(enemyBar, mode == kRacing);

    engine::Entity* track = tracks->GeneratePlayerTrack();
    if (mode == kRacing) {
        enemyTrack = tracks->GenerateEnemyTrack();
        enemyCar = tracks->GenerateEnemyVehicle();
    }
    // Without these attributes, the markers, fireworks and cutscene keep the values they had
    // before the load.
    if (auto* attrs = track ? track->getComponent<TracksAttributes>() : nullptr) {
        Fireworks = attrs->Fireworks;
        if (mode != kRacing) {
            LevelCutscene = attrs->IntroCutscene;
        }
        endProb = attrs->EndTransform;
        startProb = attrs->StartTransform;
        if (CompleteVirtualCamera && attrs->CameraTransform) {
            CompleteVirtualCamera->transform().setPosition(attrs->CameraTransform->transform().position());
        }
    }
    m_StartEndDist = distance(startProb, endProb);
    if (PlayerCar* car = playerCar()) {
        car->_final_prob = endProb;
        car->_tr_endRPob = endProb;
        car->_tr_startProb = startProb;
    }
    if (ui && ui->_playerSlider) {
        ui->_playerSlider->setMaxValue(1.0f);
    }
    // Everything below sets up the opponent and the racing bars, which the other modes do not
    // have.
    if (mode != kRacing) {
        return;
    }
    if (Vehicle) {
        engine::VehicleController::setActivePlayer(Vehicle->getComponent<engine::VehicleController>());
    }
    setActive(playerSliderBg, true);
    setActive(enemyTrack, true);
    setActive(enemyCar, true);
    // Both bars read 0 to 1 along their own track: the opponent's copy lies elsewhere in the world, so
    // its progress is measured between that copy's own markers.
    if (enemyBar) {
        enemyBar->setMaxValue(1.0f);
    }
    if (AiController* ai = enemyCar ? enemyCar->getComponent<AiController>() : nullptr) {
        // If the opponent's track carries no attributes, the player's markers stand in, so its
        // progress is still measured against something.
        const auto* own = enemyTrack ? enemyTrack->getComponent<TracksAttributes>() : nullptr;
        ai->_tr_endRPob = own ? own->EndTransform : endProb;
        ai->_tr_startProb = own ? own->StartTransform : startProb;
        ai->_dist_Slider = enemyBar;
        if (enemyTrack) {
            OpponentSpeedZones::place(*enemyTrack, *ai);
        }
    }
    AiVehical = enemyCar;
}

// Neither the revive launch nor the clock does anything until gameStart is set, so time spent in
// the intro and countdown is not charged to the player.
void GameManagerScript::Update() {
    if (!gameStart) {
        return;
    }
    if (launchAtGo) {
        launchAtGo = false;
        launchRevivedCar();
    }
    // The frame that takes the clock below zero still returns; the next frame ends the run. With
    // 0.01 left and a 0.02 second frame the clock goes to -0.01, and the following update fails
    // the level. Clearing gameStart there keeps this from happening twice.
    if (M_timer >= 0.0f) {
        M_timer -= engine::Engine::current().time().deltaTime();
        return;
    }
    // Below zero since the last frame: the run is out of time, once.
    M_timer = 0.0f;
    gameStart = false;
    // Only the name is cleared. checkpointactive stays as it is, because LevelFailed reads it to
    // decide whether a revive can be offered.
    checkpointname.clear();
    startRoutine(LevelFailed());
}

// A revive sets the car down at rest, often a short way before a gap or a loop: it leaves at the speed a
// full pull of the slingshot gives, so it can take the stunt ahead as a car arriving from the start would.
void GameManagerScript::launchRevivedCar() {
    auto* body = Vehicle ? Vehicle->getComponent<engine::RigidBody>() : nullptr;
    if (!body) {
        return;
    }
    const engine::Vector3 v = body->velocity();
    // Only the forward speed is raised: a car already faster along +z keeps its speed, and its
    // sideways and vertical motion are untouched.
    body->setVelocity({v.x, v.y, std::max(v.z, kReviveLaunchSpeed)});
}

// Reaching the finish is not enough to win in every mode. Racing also needs the opponent not to
// have finished, and challenge needs its objectives met, while arcade counts the arrival itself.
// Bonus and tutorial runs branch off before that decision and write no level record.
engine::Routine GameManagerScript::LevelComplete() {
    engine::Log::info("LevelComplete");
    if (ended) {
        co_return;
    }
    // A bonus level's finish line ends the bonus level.
    if (BonusLevelRun::active) {
        startRoutine(LevelCompleteFor_Bonuse());
        co_return;
    }
    const int mode = LevelSetting::ModeNo;
    // The tutorial's finish line is the tutorial's end: no completion screen, back to the menu. Its
    // checkpoint goes as a completion's does, or the first level would start at the tutorial's.
    if (FlowManager::isTutorialLevel && _currLevelSelected == 0 && Tutorial::Game_tutorial() == 0) {
        checkpointactive = false;
        ended = true;
        allowTimer = false;
        gameStart = false;
        tutorialComplete();
        co_return;
    }
    bool won = true;
    if (mode == kRacing) {
        won = !_ai_complete_lvl;
    } else if (mode == kChallenge) {
        won = challengeObjectivesMet();
        if (won) {
            if (auto* r = levelRecord(economy().level_details_For_Challenge, _currLevelSelected)) {
                r->Completed(true);
            }
            engine::Log::info("Objective Completed.Level " + std::to_string(_currLevelSelected) +
                              "Mode 3 he ");
            ended = true;
            allowTimer = false;
            // Stops the clock at once, so the second objective check in UpdateLevelEconomy, made
            // after the end wait, sees the same time as this one.
            gameStart = false;
            M_PlayerTime = M_timer;
        } else {
            engine::Log::info("Objectives Not Completed.");
        }
    }
    if (!won) {
        setActive(gameOver, false);
        // This path leaves ended unset, because LevelFailed returns immediately when it finds the
        // flag already true.
        startRoutine(LevelFailed());
        checkpointname.clear();
        _lastLevelCheckPointActive = false;
        co_return;
    }
    // Set before the wait: if the clock runs out during those two seconds, the LevelFailed that
    // Update starts returns without doing anything.
    ended = true;
    allowTimer = false;
    M_LevelComplete();
    co_await engine::WaitForSeconds(kEndWait);
    if (game::UIController* ui = uiController()) {
        ui->LevelComlete();
    }
    gameStart = false;
    // Has to be set before UpdateLevelEconomy, which stores M_PlayerTime in the level record.
    M_PlayerTime = M_timer;
    M_CalculateScore();
    UpdateLevelEconomy();

    engine::Preferences& prefs = engine::Preferences::current();
    if (mode == kRacing) {
        // enableCarCamera takes a non-zero position as a racing checkpoint and skips the
        // countdown, so a finished race puts it back to zero.
        checkpointpostion = engine::Vector3::zero();
    } else if (mode == kChallenge) {
        // Modes open in a chain: arcade level 30 opens challenge, and challenge level 15 opens
        // racing. Level 14 there opens nothing, and replaying a later level just writes the same 1
        // again.
        if (_currLevelSelected >= kRacingUnlockLevel) {
            prefs.setInt(M_StaticPrefStrings::RaceMode_Unlocked, 1);
        }
    } else if (_currLevelSelected >= kLastArcadeLevel) {
        // Written only from 0, so a value that has already moved on is not set back to 1.
        if (prefs.getInt(m_challengeModeUnlockTut, 0) == 0) {
            prefs.setInt(m_challengeModeUnlockTut, 1);
        }
        prefs.setInt(M_StaticPrefStrings::ChallengeMode_Unlocked, 1);
    }
    engine::Log::info(std::string("LevelProgression_") + modeName(mode) + "_Completed" +
                      std::to_string(_currLevelSelected));
}

// Either offers the revive or shows the failure screen. A revive needs arcade mode, an active
// checkpoint and the one allowance still unspent; if one of these is missing, the level is lost.
// Callers must not set ended beforehand.
engine::Routine GameManagerScript::LevelFailed() {
    if (ended) {
        co_return;
    }
    allowTimer = false;
    gameStart = false;
    ended = true;
    co_await engine::WaitForSeconds(kEndWait);
    engine::AudioListener::setVolume(0.0f);
    game::UIController* ui = uiController();
    if (LevelSetting::ModeNo == kArcade && OneExtraRevive && checkpointactive) {
        engine::Log::info(std::string("OneExtraRevive: ") + std::string(engine::boolText(OneExtraRevive)));
        if (ui) {
            ui->RevivePlayer();
        }
        // Cleared after the revive asked for the reload (which re-arms it), so the reloaded run has none.
        OneExtraRevive = false;
        co_await engine::nextFrame();
    } else {
        if (LevelSetting::ModeNo == kArcade && !OneExtraRevive) {
            engine::Log::info("OneExtraReviveFalse");
        }
        if (ui) {
            ui->LevelFailed();
        }
    }
    switchOffTimerTick();
    engine::Log::info(std::string("LevelProgression_Failed_") + modeName(LevelSetting::ModeNo) +
                      std::to_string(_currLevelSelected));
}

// Ends the run after the given delay with the completion screen alone: no stars are counted and no
// record is written.
engine::Routine GameManagerScript::LevelCompleteDirect(float tm) {
    if (ended) {
        co_return;
    }
    allowTimer = false;
    ended = true;
    co_await engine::WaitForSeconds(tm);
    if (game::UIController* ui = uiController()) {
        ui->LevelComlete();
    }
    switchOffTimerTick();
}

// The ended test has to stand before finishWithoutRecords, since that helper sets the flag itself.
// The screen comes up before the scoring, so the stars appear one by one on it.
engine::Routine GameManagerScript::LevelCompleteForTryOnce() {
    if (ended) {
        co_return;
    }
    co_await finishWithoutRecords();
    if (game::UIController* ui = uiController()) {
        ui->LevelComlete();
    }
    scoreWithoutRecords();
}

engine::Routine GameManagerScript::LevelCompleteFor_Bonuse() {
    if (ended) {
        co_return;
    }
    co_await finishWithoutRecords();
    if (game::UIController* ui = uiController()) {
        ui->BonuseLevelComplete();
    }
    scoreWithoutRecords();
    // Moves on only after a finished bonus level. With five levels, finishing the fifth stores 6,
    // which bonusLevelLoad finds out of range and turns back into 1.
    M_StaticPrefStrings::BonuseLevelNo(M_StaticPrefStrings::BonuseLevelNo() + 1);
}

// First half of the endings that leave the economy untouched; scoreWithoutRecords is the second.
// It blocks other endings before the wait begins, so none can start during the celebration.
engine::Routine GameManagerScript::finishWithoutRecords() {
    ended = true;
    allowTimer = false;
    M_LevelComplete();
    setActive(Fireworks, true);
    co_await engine::WaitForSeconds(kEndWait);
}

void GameManagerScript::scoreWithoutRecords() {
    gameStart = false;
    M_PlayerTime = M_timer;
    M_CalculateScore();
}

void GameManagerScript::IncreamentEnemies() {
    ++EnemiesKilled;
    // Tests for equality, so the completion starts only on the kill that reaches the total: with
    // three enemies the third kill starts it and a fourth just returns.
    if (EnemiesKilled != Total_Enemies) {
        return;
    }
    if (CameraActive && Vehicle) {
        if (auto* chase = Vehicle->getComponent<engine::VehicleCamera>()) {
            chase->cinematic = true;
        }
    }
    startRoutine(LevelCompleteDirect(kDirectCompleteWait));
}

// Hands the car over from the helicopter to the player: sets its pose and constraints, enables its
// components, then detaches it and lets physics move it. RevivePlayer calls it too, before placing
// the car.
void GameManagerScript::CarParentNull() {
    if (!Vehicle) {
        return;
    }
    // Every track runs along +z: the car leaves the helicopter facing down the road, whichever way the
    // helicopter has turned over a checkpoint, and it cannot yaw or roll while it drops and settles (GO
    // keeps the yaw it has then, and a car turned across the road can never drive off).
    Vehicle->transform().setRotation(engine::Quaternion::identity());
    if (auto* body = Vehicle->getComponent<engine::RigidBody>()) {
        // What stays free is vertical movement and pitch, so the car can fall and settle on a
        // slope without drifting along the road.
        body->setConstraints(
            engine::RigidBodyConstraints::FreezePositionX | engine::RigidBodyConstraints::FreezePositionZ |
            engine::RigidBodyConstraints::FreezeRotationY | engine::RigidBodyConstraints::FreezeRotationZ);
    }
    enable(Vehicle->getComponent<engine::VehicleController>());
    enable(Vehicle->getComponent<engine::VehicleCamera>());
    enable(Vehicle->getComponent<CarRotate>());
    enable(Vehicle->getComponent<HealthScript>());
    enable(Vehicle->getComponent<PlayerCar>());
    // Covers the whole list and not just the chosen car, so none of them stays attached to a
    // parent or kinematic.
    for (const auto& car : Vehicles) {
        if (!car) {
            continue;
        }
        car->setParent(nullptr);
        if (auto* body = car->getComponent<engine::RigidBody>()) {
            body->setIsKinematic(false);
        }
    }
    setCamerasTarget();
}

// Leaves the helicopter view and picks one of three ways into the run: straight to GO for a race
// resumed at a checkpoint, the bonus panel for a bonus level, or the countdown.
void GameManagerScript::enableCarCamera() {
    engine::Log::info("enableCarCamera");
    setActive(HeliVirtualCam.get(), false);
    game::UIController* ui = uiController();
    if (!ui) {
        return;
    }
    ui->Setcontrols(true);
    const bool resumed = !M_MenuController::comingFromMainMenu;
    // The zero vector means no checkpoint here, so a race restarted without one still gets the
    // countdown.
    if (resumed && LevelSetting::ModeNo == kRacing && checkpointpostion != engine::Vector3::zero()) {
        const engine::Vector3& p = checkpointpostion;
        engine::Log::info("Direct Showing Go" + engine::vectorText(p.x, p.y, p.z));
        ui->GoImage();
        return;
    }
    if (resumed) {
        engine::Log::info("Direct Showing Timer");
    }
    // The bonus level's intro comes first; its button starts the countdown.
    if (BonusLevelRun::active && ui->_bonuseLevelPanel) {
        setActive(ui->_bonuseLevelPanel, true);
        return;
    }
    ui->startRoutine(ui->CountDownTimer());
}

void GameManagerScript::setCamerasTarget() {
    // The cameras aim at the car's second child rather than its root, so the order of the children
    // in the car object matters. Without a car their targets are cleared.
    setCamerasTarget(Vehicle ? Vehicle->child(1) : nullptr);
}

void GameManagerScript::setCamerasTarget(engine::Entity* target) {
    for (const auto& cam : {sideposeCamera, cameradepth, cameraHight, CarVirtualCamera, LeftSide}) {
        if (cam) {
            cam->setTargets(target);
        }
    }
}

void GameManagerScript::turningOffCamera() {
    for (const auto& cam : {sideposeCamera, cameradepth, cameraHight, CarVirtualCamera}) {
        if (cam) {
            cam->setTargets(nullptr);
        }
    }
}

// After the chest opened from the completion screen, the chest hint gives the Next button back.
void GameManagerScript::MovetoNextLevel() {
    if (engine::Entity* hint = openTreasure.get()) {
        if (ForceOpenTreasure* f = hint->getComponent<ForceOpenTreasure>()) {
            f->MovetoNextLevel();
        }
    }
}

// Writes the finished level into the list of the current mode. It relies on M_PlayerTime being set
// already. Challenge keeps only the completed mark, while the other modes also keep time, coins
// and gems.
void GameManagerScript::UpdateLevelEconomy() {
    engine::Log::info("UpdateLevelEconomy");
    GameEconomy& eco = economy();
    game::UIController* ui = uiController();
    // Without the UI both amounts count as 0, which cannot lower a record because recordCompletion
    // only ever raises them.
    const int coins = ui ? ui->_LvlCoins : 0;
    const int diamonds = ui ? ui->_Lvldaiamonds : 0;
    const std::string level = "Level " + std::to_string(_currLevelSelected);
    switch (LevelSetting::ModeNo) {
    case kRacing:
        if (auto* r = levelRecord(eco.level_details_For_Racing, _currLevelSelected)) {
            recordCompletion(*r, M_PlayerTime, coins, diamonds);
        }
        break;
    case kChallenge:
        if (challengeObjectivesMet()) {
            if (auto* r = levelRecord(eco.level_details_For_Challenge, _currLevelSelected)) {
                r->Completed(true);
            }
            engine::Log::info("Mode 3 he complete he " + level + "Mode 3 he ");
        } else {
            setActive(levelFaild, true);
            setActive(gameOver, false);
            startRoutine(LevelFailed());
            checkpointname.clear();
            engine::Log::info("Mode 3 he fail he " + level + "Mode 3 he ");
        }
        break;
    default:
        if (auto* r = levelRecord(eco.level_details, _currLevelSelected)) {
            recordCompletion(*r, M_PlayerTime, coins, diamonds);
        }
        break;
    }
}

void GameManagerScript::M_LevelComplete() {
    if (game::UIController* ui = uiController()) {
        setActive(ui->_confettiGo, true);
    }
    c = Canvas ? Canvas->getComponent<engine::Canvas>() : nullptr;
    if (c) {
        // Moves the canvas from its former mode into the completion camera's space, one unit in
        // front of it. Order -1 places it behind canvases of order 0.
        c->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
        c->worldCamera = _levelCompleteCamera;
        c->sortingOrder = -1;
        c->planeDistance = 1.0f;
    }
}

void GameManagerScript::bonusLevelLoad() {
    // All bonus levels go off first, so only the chosen one is active afterwards.
    for (const auto& b : _bonuseLevels) {
        setActive(b, false);
    }
    int number = M_StaticPrefStrings::BonuseLevelNo();
    // A stored number outside the scene's bonus levels (the store keeps one below 1) starts the cycle
    // again at the first.
    if (number < 1 || static_cast<std::size_t>(number) > _bonuseLevels.size()) {
        engine::Log::error("GameManagerScript: no bonus level " + std::to_string(number) +
                           ", playing the first");
        number = 1;
        M_StaticPrefStrings::BonuseLevelNo(number);
    }
    // The empty test has to come first: the number was just forced to 1, and index 0 does not
    // exist in an empty list.
    if (_bonuseLevels.empty() || !_bonuseLevels[static_cast<std::size_t>(number - 1)]) {
        engine::Log::error("GameManagerScript: no bonus level " + std::to_string(number));
        return;
    }
    engine::Entity& level = *_bonuseLevels[static_cast<std::size_t>(number - 1)];
    level.setActive(true);
    if (_levelTxt) {
        _levelTxt->setText("Bonus Level ");
    }
    game::UIController* ui = uiController();
    if (ui) {
        setActive(ui->_enemySlider.get(), false);
    }
    if (level.childCount() == 0) {
        return;
    }
    // The order of the children is the contract: the first is the start marker and the last is the
    // end marker. With a single child both are the same object and the distance is 0.
    startProb = level.child(0);
    endProb = level.child(level.childCount() - 1);
    m_StartEndDist = distance(startProb, endProb);
    if (ui && ui->_playerSlider) {
        ui->_playerSlider->setMaxValue(1.0f);
    }
    if (PlayerCar* car = playerCar()) {
        car->_tr_endRPob = endProb;
        car->_tr_startProb = startProb;
    }
    // The end marker's second child is the camera target, and that object's first child holds the
    // fireworks.
    engine::Entity* view = endProb->child(1);
    if (CompleteVirtualCamera) {
        CompleteVirtualCamera->setTargets(view);
    }
    Fireworks = view ? view->child(0) : nullptr;
}

void GameManagerScript::tutorialComplete() {
    engine::Log::info("tutorialComplete" + std::to_string(Tutorial::Game_tutorial()));
    // Setting Game_tutorial to 1 below makes a second call return here, so the celebration and the
    // return to the menu start once.
    if (Tutorial::Game_tutorial() != 0 || !FlowManager::isTutorialLevel) {
        return;
    }
    if (_soundManager) {
        _soundManager->CarAndBg_Sounds(0.0f, 0.0f, true);
        _soundManager->PlayClappingSound();
    }
    setActive(Fireworks, true);
    engine::Log::info("Tutorial COmpleted");
    // Both marks are set before the four second wait, so the tutorial already counts as done while
    // the screen fades.
    Tutorial::tutorial_Completed(1);
    Tutorial::Game_tutorial(1);
    setActive(fadePanel, true);
    startRoutine(tutorialReturn());
}

engine::Routine GameManagerScript::tutorialReturn() {
    co_await engine::WaitForSeconds(kTutorialReturnWait);
    SceneManage::loadMainMenu();
}

void GameManagerScript::RCar() {
    startRoutine(ResetCar());
}

// Lifts the car one unit and clears pitch and roll but keeps its heading, so an overturned car
// drops back onto its wheels facing the same way. Both velocities go to zero, or the old motion
// would carry on after the reset.
engine::Routine GameManagerScript::ResetCar() {
    engine::Log::info("ResetCar");
    if (!Vehicle) {
        co_return;
    }
    engine::Transform& t = Vehicle->transform();
    t.setPosition(t.position() + engine::Vector3::up());
    t.setEulerAngles({0.0f, t.eulerAngles().y, 0.0f});
    if (auto* body = Vehicle->getComponent<engine::RigidBody>()) {
        body->setVelocity(engine::Vector3::zero());
        body->setAngularVelocity(engine::Vector3::zero());
    }
}

// The car is detached first and placed afterwards, so the checkpoint position is applied to a car
// that no longer hangs on the helicopter.
void GameManagerScript::RevivePlayer(engine::Vector3 position) {
    CarParentNull();
    if (Vehicle) {
        Vehicle->transform().setPositionAndRotation(position, engine::Quaternion::identity());
    }
    if (cameraStateAnimator) {
        cameraStateAnimator->play("stop");
    }
}

void GameManagerScript::setHelicopterPosition(engine::Vector3 position) {
    engine::Log::info("setHelicopterPosition" + engine::vectorText(position.x, position.y, position.z));
    if (!HeliCopter) {
        return;
    }
    HeliCopter->transform().setPosition(position);
    if (auto* move = HeliCopter->getComponent<HeliCopterMovement>()) {
        // Set before the component is enabled, so the movement starts out going forward.
        move->MoveForward = true;
        move->setEnabled(true);
    }
}

void GameManagerScript::sidePose(bool on) {
    setCameraView("sidePose", "sidepose", on);
}

void GameManagerScript::CameraOnDepth(bool on) {
    setCameraView("CameraOnDepth", "depth", on);
}

void GameManagerScript::CameraOnHight(bool on) {
    setCameraView("CameraOnHeight", "hight", on);
}

// The log text and the animator parameter are separate strings. The parameter has to match the
// animator's own spelling, such as "hight", or the view will not switch.
void GameManagerScript::setCameraView(const char* logLine, const char* parameter, bool on) {
    engine::Log::info(logLine);
    if (cameraStateAnimator) {
        cameraStateAnimator->setBool(parameter, on);
    }
}

void GameManagerScript::Active2ndcamera() {
    startRoutine(active2ndCameraRoutine());
}

engine::Routine GameManagerScript::active2ndCameraRoutine() {
    co_await engine::WaitForSeconds(1.0f);
    game::UIController* ui = uiController();
    setActive(vehicleCamera, false);
    if (ui) {
        setActive(ui->InGameUI, false);
    }
    co_await engine::WaitForSeconds(4.0f);
    setActive(vehicleCamera, true);
    // Fetched again because a pointer taken before a four second wait may no longer be valid.
    if ((ui = uiController())) {
        setActive(ui->InGameUI, true);
    }
}

void GameManagerScript::LevelTimer() {
    if (Level_clockTime > 0.0f) {
        Level_clockTime -= engine::Engine::current().time().deltaTime();
    }
    // The cast drops the fraction, so the sound starts on the first frame below 23 seconds, for
    // example at 22.98. The flag keeps the frames that follow, which also truncate to 22, from
    // starting it again.
    if (!timeLowSoundStarted && static_cast<int>(Level_clockTime) == kLowClockSecond) {
        setActive(timerTickSound, true);
        timeLowSoundStarted = true;
    }
}

// Adding time re-arms the low clock sound: at 20 seconds, 10 more give 30, the ticking stops, and
// it starts again once the clock falls below 23.
void GameManagerScript::UpdateTime(float seconds) {
    Level_clockTime += seconds;
    timeLowSoundStarted = false;
    setActive(timerTickSound, false);
}

void GameManagerScript::HideBannerGameplay() {
    if (auto* ads = AdsManager::Instance.get()) {
        ads->HIDE_BANNER();
    }
}

game::UIController* GameManagerScript::uiController() const {
    return _uiController.get();
}

GameEconomy& GameManagerScript::economy() const {
    return _gameEconomy ? *_gameEconomy : GameEconomy::shared();
}

PlayerCar* GameManagerScript::playerCar() const {
    return Vehicle ? Vehicle->getComponent<PlayerCar>() : nullptr;
}

// Up to two deaths give three stars, three give two, and four or more give one. The count is
// cleared once read, so the next level starts from zero and a second call would score as if there
// had been no deaths.
void GameManagerScript::M_CalculateScore() {
    for (const auto& s : _Stars) {
        setActive(s, false);
    }
    const int dead = M_StaticPrefStrings::_deadCountInThisLevel();
    Stars = dead <= 2 ? 3 : dead == 3 ? 2 : 1;
    M_StaticPrefStrings::_deadCountInThisLevel(0);
    startRoutine(showStars(Stars));
}

engine::Routine GameManagerScript::showStars(std::int32_t count) {
    // Stops at whichever is shorter, the star list or the count, so a scene with fewer star
    // objects is not indexed past its end.
    for (std::size_t i = 0; i < _Stars.size() && static_cast<std::int32_t>(i) < count; ++i) {
        setActive(_Stars[i], true);
        co_await engine::WaitForSeconds(kStarInterval);
    }
}

bool GameManagerScript::challengeObjectivesMet() const {
    const game::UIController* ui = uiController();
    const auto* r = levelRecord(economy().level_details_For_Challenge, _currLevelSelected);
    // With no UI or no record there is nothing to compare, and the objectives count as not met.
    if (!ui || !r) {
        return false;
    }
    // Time used is 180 minus what is left: 130 left means 50 used, which meets a limit of 60 but
    // not one of 45. A run resumed with a saved clock keeps the seconds already spent, because
    // M_timer starts at the saved value.
    return ui->_frontFlip >= static_cast<float>(r->required_front_flips) &&
           ui->_backFlip >= static_cast<float>(r->required_back_flips) &&
           kLevelSeconds - M_timer <= static_cast<float>(r->required_time_to_complete);
}

} // namespace game
