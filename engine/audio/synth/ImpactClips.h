#pragma once

#include "engine/audio/synth/DeferredSound.h"

namespace engine::synth {

/// An explosion: a sharp crack, a falling roar, a deep thump and scattered debris.
DeferredSound blast();
/// A car body crumpling: a thud, creasing sheet metal and ringing panels.
DeferredSound crunch();
/// A hollow metal box struck hard: a clang of inharmonic partials.
DeferredSound metalBox();
/// A hydraulic press: motor whine and hiss, a heavy slam with a clank, then venting.
DeferredSound pressMachine();
/// A car launcher firing: a latch clack, a deep spring twang and a whoosh.
DeferredSound launcher();
/// A gunshot-like shot: crack, body and a short slap-back.
DeferredSound shot();
/// A tyre bumping an edge: a short rubbery thud.
DeferredSound tyreTap();

} // namespace engine::synth
