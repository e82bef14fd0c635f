#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Canvas;
class Camera;
class PhysicMaterial;
class Text;
class VirtualCamera;
} // namespace engine

namespace game {

class GameEconomy;
class PlayerCar;
class SoundManager;
class UIController;

/// The single controller of a level run: picks the car, builds the tracks, runs the 180-s clock,
/// decides completion and failure per mode, computes the stars, writes the level records and hands
/// over to the HUD's end screens. Its class-wide fields carry the car, the level and the checkpoint
/// restart across reloads of the gameplay scene.
class GameManagerScript : public engine::Singleton<GameManagerScript> {
public:
    // Class-wide state.
    static inline engine::Ref<engine::Entity> Vehicle;
    static inline std::int32_t CurrentCar_active = 0;
    static inline std::int32_t _currLevelSelected = 0;
    static inline bool checkpointactive = false;
    /// Drop-in position of the last checkpoint; zero means none is stored.
    static inline engine::Vector3 checkpointpostion{};
    static inline std::string checkpointname;
    static inline bool _lastLevelCheckPointActive = false;
    static inline float M_time_lastCheckPoint = 0.0f;
    /// Mode and level whose checkpoint is stored (mode 0: none recorded). A run of any other level
    /// forgets it: only a revive reloads the level a checkpoint belongs to.
    static inline std::int32_t checkpointMode = 0;
    static inline std::int32_t checkpointLevel = 0;
    static inline bool OneExtraRevive = true;
    static inline const std::string m_challengeModeUnlockTut = "m_challengeModeUnlockTut";
    static void resetClassState();
    /// Forgets the last checkpoint and any pending restart from it: every way out of a level but the
    /// revive calls this, so the next level never starts at another level's checkpoint and clock.
    static void clearCheckpoint();

    // Runtime state.
    bool gameStart = false;
    bool ended = false;
    /// The run restarts from a checkpoint: at GO the car gets the push the slingshot would have given.
    bool launchAtGo = false;
    bool allowTimer = false;
    float M_timer = 180.0f;
    float M_PlayerTime = 0.0f;
    std::int32_t Stars = 0;
    bool _ai_complete_lvl = false;
    std::int32_t _currLevel = 0;
    engine::Ref<engine::Entity> startProb;
    engine::Ref<engine::Entity> endProb;
    float m_StartEndDist = 0.0f;
    engine::Ref<engine::Entity> Fireworks;
    engine::Ref<engine::Entity> LevelCutscene;
    engine::Ref<engine::Entity> enemyTrack;
    engine::Ref<engine::Entity> enemyCar;
    engine::Ref<engine::Entity> AiVehical;
    engine::Ref<engine::Canvas> c;
    std::int32_t EnemiesKilled = 0;
    /// The second clock of `LevelTimer` and `UpdateTime`.
    float Level_clockTime = 0.0f;
    bool timeLowSoundStarted = false;

    // Configured in the scene.
    engine::Ref<engine::Text> _levelTxt;
    GameEconomy* _gameEconomy = nullptr;
    engine::Ref<SoundManager> _soundManager;
    /// The object that holds the HUD controller.
    engine::Ref<engine::Entity> UIController;
    engine::Ref<engine::Entity> Canvas;
    /// One player car per vehicle record, in record order.
    std::vector<engine::Ref<engine::Entity>> Vehicles;
    std::vector<engine::Ref<engine::Entity>> city;
    std::shared_ptr<engine::PhysicMaterial> _groundFriction;
    engine::Ref<engine::VirtualCamera> CompleteVirtualCamera;
    engine::Ref<engine::VirtualCamera> CarVirtualCamera;
    engine::Ref<engine::VirtualCamera> sideposeCamera;
    engine::Ref<engine::VirtualCamera> cameradepth;
    engine::Ref<engine::VirtualCamera> cameraHight;
    engine::Ref<engine::VirtualCamera> LeftSide;
    engine::Ref<engine::VirtualCamera> HeliVirtualCam;
    engine::Ref<engine::VirtualCamera> RoundedpathCamera;
    engine::Ref<engine::VirtualCamera> RoundedProb2;
    /// The vehicle layer's chase camera object.
    engine::Ref<engine::Entity> vehicleCamera;
    bool CameraActive = true;
    std::vector<engine::Ref<engine::Entity>> _bonuseLevels;
    engine::Ref<engine::Entity> HeliCopter;
    engine::Ref<engine::Entity> timerTickSound;
    engine::Ref<engine::Entity> levelFaild;
    engine::Ref<engine::Entity> gameOver;
    std::vector<engine::Ref<engine::Entity>> _Stars;
    engine::Ref<engine::Camera> _levelCompleteCamera;
    engine::Ref<engine::Entity> fadePanel;
    engine::Ref<engine::Entity> openTreasure;
    engine::Ref<engine::Entity> playerSliderBg;
    std::int32_t Total_Enemies = 0;
    /// Seconds of a collected coin's flight and of its shrinking: quick enough that it rises out of the
    /// top of the view, towards the counters, before the car overtakes it.
    float CoinsMoveSpeed = 0.6f;
    float CoinsScaleSpeed = 0.6f;
    /// The camera state animator; taken from this object on the first frame.
    engine::Ref<engine::Animator> cameraStateAnimator;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// End sequences; the caller starts the returned routine.
    engine::Routine LevelComplete();
    engine::Routine LevelFailed();
    engine::Routine LevelCompleteDirect(float tm);
    engine::Routine LevelCompleteForTryOnce();
    engine::Routine LevelCompleteFor_Bonuse();
    void IncreamentEnemies();

    /// Car release and camera hand-over, called by the drop-in.
    void CarParentNull();
    void enableCarCamera();
    void setCamerasTarget();
    void setCamerasTarget(engine::Entity* target);
    void turningOffCamera();

    void MovetoNextLevel();
    void UpdateLevelEconomy();
    void M_LevelComplete();
    void bonusLevelLoad();
    void tutorialComplete();
    void RCar();
    void RevivePlayer(engine::Vector3 position);
    void setHelicopterPosition(engine::Vector3 position);
    void sidePose(bool on);
    void CameraOnDepth(bool on);
    void CameraOnHight(bool on);
    void Active2ndcamera();
    void LevelTimer();
    void UpdateTime(float seconds);
    void HideBannerGameplay();

    /// The vehicle a level started now would drive: the last equipped record, or the one being tried
    /// once; it may lie outside the scene's cars, which the level then replaces by car 0.
    static std::int32_t wantedCarIndex(const GameEconomy& economy);

    /// The HUD controller of this scene, or null.
    game::UIController* uiController() const;

    /// Forward speed a revived car leaves its checkpoint with, m/s: what a full slingshot pull gives.
    static constexpr float kReviveLaunchSpeed = 16.0f;

private:
    void launchRevivedCar();
    void M_LoadLevel();
    void M_CalculateScore();
    engine::Routine showStars(std::int32_t count);
    engine::Routine ResetCar();
    engine::Routine active2ndCameraRoutine();
    engine::Routine tutorialReturn();
    bool challengeObjectivesMet() const;
    void chooseVehicle();
    void setCameraView(const char* logLine, const char* parameter, bool on);
    engine::Routine finishWithoutRecords();
    void scoreWithoutRecords();
    GameEconomy& economy() const;
    PlayerCar* playerCar() const;

    engine::Ref<game::UIController> _uiController;
};

} // namespace game
