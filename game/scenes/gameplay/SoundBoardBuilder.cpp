#include "game/scenes/gameplay/SoundBoardBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "game/vehicle/SoundManager.h"

#include <string_view>

namespace game {

namespace {
struct Slot {
    SoundManager::Source SoundManager::*field;
    std::string_view clip;
    bool loop = false;
    /// The source's object name when it differs from the clip's.
    std::string_view object = {};
};

constexpr Slot kSlots[] = {
    {&SoundManager::_as_mainmenuBGSound, "GameplayMusic", true},
    {&SoundManager::_as_BtnTap, "ButtonTap"},
    {&SoundManager::_as_LotsOFCoinsCollect, "LotsOfCoins"},
    {&SoundManager::_as_SingleCoinCollect, "SingleCoin"},
    {&SoundManager::_as_CongratulationSound, "Congratulation"},
    {&SoundManager::_as_BombTickingSound, "BombTicking", true},
    {&SoundManager::_as_BlastSound, "Blast"},
    {&SoundManager::_as_CheckpointSound, "Checkpoint"},
    {&SoundManager::_as_NosSound, "Boost", true},
    {&SoundManager::_as_CrunchCarSound, "Crunch"},
    {&SoundManager::_as_PressMachineSound, "PressMachine"},
    {&SoundManager::_as_CarLAuncherSound, "Launcher"},
    // Not "TimerTick": that name belongs to the low-time tick, which the level switches off by name.
    {&SoundManager::_as_CountDownTimerSound, "TimerTick", true, "CountDownTimer"},
    {&SoundManager::_as_VroomSound, "EngineHigh"},
    {&SoundManager::_as_SkidSound, "Skid"},
    {&SoundManager::_as_fuelSound, "Fuel"},
    {&SoundManager::_as_metalBox, "MetalBox"},
    {&SoundManager::_as_levelcompleteMusic, "Clapping"},
};

engine::AudioSource& source(engine::Entity& board, std::string_view clip, bool loop,
                            std::string_view object = {}) {
    engine::Entity& child = board.createChild(std::string(object.empty() ? clip : object));
    auto& audio = child.addComponent<engine::AudioSource>();
    audio.setClip(engine::ClipLibrary::get(clip));
    audio.setLoop(loop);
    return audio;
}
} // namespace

SoundManager& SoundBoardBuilder::build(engine::Scene& scene) {
    engine::Entity& board = scene.createObject("SoundManager");
    auto& sounds = board.addComponent<SoundManager>();
    sounds.gameplayScene = true;
    for (const Slot& slot : kSlots) {
        sounds.*slot.field = &source(board, slot.clip, slot.loop, slot.object);
    }
    // Three beeps and the GO horn, in the order the countdown plays them.
    for (const std::string_view clip : {"CountdownBeep", "CountdownBeep", "CountdownBeep", "CountdownGo"}) {
        sounds._321_goSound.emplace_back(&source(board, clip, false));
    }
    return sounds;
}

engine::Entity& SoundBoardBuilder::lowTimeTick(engine::Scene& scene) {
    // The source sits on the object itself: pause and resume set its volume there.
    engine::Entity& tick = scene.createObject("TimerTick");
    auto& audio = tick.addComponent<engine::AudioSource>();
    audio.setClip(engine::ClipLibrary::get("TimerTick"));
    audio.setLoop(true);
    // Ticks from the moment the level switches it on.
    audio.setPlayOnAwake(true);
    tick.setActive(false);
    return tick;
}

} // namespace game
