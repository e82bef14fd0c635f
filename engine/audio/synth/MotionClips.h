#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::synth {

/// Rushing air at speed, with slow gusts (loops).
AudioClip wind();
/// A nitro boost: a pop, then a roaring whoosh with a rising turbine whine.
AudioClip boost();
/// Tyres sliding: a wavering rubber screech (loops).
AudioClip skid();
/// A burn-out: rough low screech, tyre smoke hiss and a growling engine.
AudioClip burnOut();
/// A helicopter overhead: blade slap, tail-rotor whine and turbine hiss (loops).
AudioClip helicopterRotor();
/// A rope pulled tight: creaking stick-slip that speeds up as the tension rises.
AudioClip ropeStretch();

} // namespace engine::synth
