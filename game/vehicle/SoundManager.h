#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AudioSource;
class VehicleController;
} // namespace engine

namespace game {

/// The sound board of a scene: holds the effect and music sources, applies the player's effect and
/// music volumes to them and to the car's engine sounds, and offers small play operations. The first
/// board created while none is live becomes the class-wide instance.
class SoundManager : public engine::Component {
public:
    using Source = engine::Ref<engine::AudioSource>;

    Source _as_mainmenuBGSound;
    Source _as_BtnTap;
    Source _as_LotsOFCoinsCollect;
    Source _as_SingleCoinCollect;
    Source _as_CongratulationSound;
    Source _as_BombTickingSound;
    Source _as_BlastSound;
    Source _as_CheckpointSound;
    Source _as_NosSound;
    Source _as_CrunchCarSound;
    Source _as_PressMachineSound;
    Source _as_CarLAuncherSound;
    Source _as_CountDownTimerSound;
    Source _as_VroomSound;
    Source _as_SkidSound;
    Source _as_fuelSound;
    Source _as_metalBox;
    Source _as_levelcompleteMusic;
    std::vector<Source> _321_goSound;
    std::vector<Source> _gp_sounds;
    std::vector<Source> _menu_sounds;
    /// True on the gameplay scene's board.
    bool gameplayScene = false;
    /// The player car's vehicle controller (gameplay scene).
    engine::Ref<engine::VehicleController> carController;

    /// The live board, or null.
    static engine::Ref<SoundManager> _instance;

    void Awake() override;

    /// Applies the stored effect volume; the multiplying steps lower those sources again on every call.
    void AdjustSFXVolumes();
    /// Applies the stored music volume to the background music (scaled down per scene).
    void AdjustMUSICVolumes();
    /// Sets the car sounds and the background music for a level phase; `vroomOff` silences the vroom.
    void CarAndBg_Sounds(float carVolume, float backgroundVolume, bool vroomOff);
    void PlayClappingSound();
    void CollectLotOfCoinsSound();
    /// Plays the single-coin clip once on top of whatever the source plays.
    void CollectSingleCoinSound();
    void PlayMainMenuMusic();
    void PlayButtonTapSound();
    /// Fades the background music in to 0.5 or out to 0, in real time.
    void playCutsceneSound(bool fadeIn);
};

} // namespace game
