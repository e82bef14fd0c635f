/*
 * Plays a list of audio sources one after another whenever the component is enabled. OnEnable
 * stops a sequence still running before it starts a new one, so two never overlap, and
 * playSequence waits out each clip before it moves on.
 */
#include "game/vehicle/VehicalSelectioncarSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Wait.h"
#include "game/data/M_StaticPrefStrings.h"

namespace game {

void VehicalSelectioncarSound::OnEnable() {
    stopRoutine(sequence_);
    sequence_ = startRoutine(playSequence());
}

engine::Routine VehicalSelectioncarSound::playSequence() {
    // Sources on child objects are enabled only after this component's OnEnable; start next frame.
    co_await engine::nextFrame();
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        engine::AudioSource* s = _sounds[i].get();
        if (!s) {
            continue;
        }
        s->setVolume(M_StaticPrefStrings::Get_SFX_Volume());
        s->play();
        // The last source needs no wait, and one without a clip has no length to wait for, so the
        // next starts at once.
        if (i + 1 < _sounds.size() && s->clip()) {
            co_await engine::WaitForSeconds(s->clip()->length());
        }
    }
}

} // namespace game
