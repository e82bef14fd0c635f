#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::synth {

/// An explosion: a sharp crack, a falling roar, a deep thump and scattered debris.
AudioClip blast();
/// A car body crumpling: a thud, creasing sheet metal and ringing panels.
AudioClip crunch();
/// A hollow metal box struck hard: a clang of inharmonic partials.
AudioClip metalBox();
/// A hydraulic press: motor whine and hiss, a heavy slam with a clank, then venting.
AudioClip pressMachine();
/// A car launcher firing: a latch clack, a deep spring twang and a whoosh.
AudioClip launcher();
/// A gunshot-like shot: crack, body and a short slap-back.
AudioClip shot();
/// A tyre bumping an edge: a short rubbery thud.
AudioClip tyreTap();

} // namespace engine::synth
