#pragma once

#include "engine/audio/synth/DeferredSound.h"

namespace engine::synth {

/// Menu music: a calm 90 bpm loop of soft pads, a round bass, a bell arpeggio with echoes and a light
/// beat; four bars, about 10.7 s, seamless.
DeferredSound menuMusic();
/// Gameplay music: a driving 128 bpm loop in A minor with a pulsing bass, four-on-the-floor drums,
/// chord stabs and an arpeggiated lead in the second half; eight bars, 15 s, seamless.
DeferredSound gameplayMusic();

} // namespace engine::synth
