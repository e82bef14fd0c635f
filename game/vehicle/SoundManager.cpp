/*
 * Applies the stored volumes to the scene's audio sources and plays single sounds on request.
 * Awake registers the board through which other code reaches these sources. `gameplayScene`
 * decides which sources an effect volume change touches and how far the music is turned down. Some
 * sources are set to the volume outright, others are scaled from their current level, and empty
 * references are skipped.
 */
#include "game/vehicle/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/util/Log.h"
#include "engine/util/NumberText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/data/M_StaticPrefStrings.h"

#include <string>

namespace game {

engine::Ref<SoundManager> SoundManager::_instance;

namespace {

// Music plays far quieter than effects, and quieter still during a level.
constexpr float kGameplayMusicScale = 0.01f;
constexpr float kMenuMusicScale = 0.3f;
constexpr float kLevelMusicScale = 0.2f;

void setVolume(const SoundManager::Source& s, float v) {
    if (engine::AudioSource* a = s.get()) {
        a->setVolume(v);
    }
}

// Scales from the source's present level, so differences between sources survive: 0.8 with a
// setting of 0.5 becomes 0.4.
void scaleVolume(const SoundManager::Source& s, float v) {
    if (engine::AudioSource* a = s.get()) {
        a->setVolume(a->volume() * v);
    }
}

void play(const SoundManager::Source& s) {
    if (engine::AudioSource* a = s.get()) {
        a->play();
    }
}

} // namespace

void SoundManager::Awake() {
    // A board that wakes while another is registered leaves that one in place.
    if (!_instance) {
        _instance = this;
    }
}

void SoundManager::AdjustSFXVolumes() {
    const float v = M_StaticPrefStrings::Get_SFX_Volume();
    if (gameplayScene) {
        // The car's engine sounds belong to its controller, so they get the volume through it and
        // not through a source here.
        if (engine::VehicleController* car = carController.get()) {
            car->M_soundSetting(v);
        }
        for (const Source* s :
             {&_as_CongratulationSound, &_as_BombTickingSound, &_as_BlastSound, &_as_CheckpointSound,
              &_as_NosSound, &_as_CrunchCarSound, &_as_PressMachineSound, &_as_CarLAuncherSound,
              &_as_CountDownTimerSound, &_as_VroomSound, &_as_SkidSound, &_as_fuelSound}) {
            setVolume(*s, v);
        }
        scaleVolume(_as_metalBox, v);
        for (const Source& s : _gp_sounds) {
            setVolume(s, v);
        }
        setVolume(_as_levelcompleteMusic, v);
    } else {
        for (const Source& s : _321_goSound) {
            scaleVolume(s, v);
        }
        for (const Source& s : _menu_sounds) {
            scaleVolume(s, v);
        }
    }
    for (const Source& s : _menu_sounds) {
        scaleVolume(s, v);
    }
    setVolume(_as_BtnTap, v);
    setVolume(_as_LotsOFCoinsCollect, v);
    scaleVolume(_as_SingleCoinCollect, v);
}

void SoundManager::AdjustMUSICVolumes() {
    // A stored volume of 0.5 becomes 0.005 in gameplay and 0.15 in the menu.
    const float scale = gameplayScene ? kGameplayMusicScale : kMenuMusicScale;
    setVolume(_as_mainmenuBGSound, M_StaticPrefStrings::Get_Music_Volume() * scale);
}

void SoundManager::CarAndBg_Sounds(float carVolume, float backgroundVolume, bool vroomOff) {
    if (engine::VehicleController* car = carController.get()) {
        // This volume goes to the car as given, without the stored effect volume.
        car->M_soundSetting(carVolume);
    }
    engine::Log::info("Car SOUND:" + engine::floatText(carVolume));
    setVolume(_as_mainmenuBGSound, backgroundVolume);
    setVolume(_as_mainmenuBGSound, M_StaticPrefStrings::Get_Music_Volume() * kLevelMusicScale);
    // The vroom is muted, not stopped; on a gameplay board the next AdjustSFXVolumes call gives it
    // the stored volume again.
    if (vroomOff) {
        setVolume(_as_VroomSound, 0.0f);
    }
}

void SoundManager::PlayClappingSound() {
    play(_as_levelcompleteMusic);
}

void SoundManager::CollectLotOfCoinsSound() {
    play(_as_LotsOFCoinsCollect);
}

void SoundManager::CollectSingleCoinSound() {
    // Played as a one-shot so that coins picked up in quick succession overlap instead of cutting
    // each other off.
    if (engine::AudioSource* a = _as_SingleCoinCollect.get(); a && a->clip()) {
        a->playOneShot(a->clip());
    }
}

void SoundManager::PlayMainMenuMusic() {
    play(_as_mainmenuBGSound);
}

void SoundManager::PlayButtonTapSound() {
    play(_as_BtnTap);
}

void SoundManager::playCutsceneSound(bool fadeIn) {
    engine::Log::info("playCutsceneSound::: " + std::string(engine::boolText(fadeIn)));
    if (engine::AudioSource* a = _as_mainmenuBGSound.get()) {
        if (fadeIn) {
            // The intro plays before the menu has started its music.
            if (!a->isPlaying()) {
                // Silenced before it starts, so the fade rises from nothing; music already playing
                // fades from its current level.
                a->setVolume(0.0f);
                a->play();
            }
            a->fadeVolume(0.5f, 0.5f);
        } else {
            a->fadeVolume(0.0f, 0.3f);
        }
    }
}

} // namespace game
