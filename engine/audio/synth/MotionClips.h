#pragma once

#include "engine/audio/synth/DeferredSound.h"

namespace engine::synth {

/// Rushing air at speed, with slow gusts (loops).
DeferredSound wind();
/// A nitro boost: a pop, then a roaring whoosh with a rising turbine whine.
DeferredSound boost();
/// Tyres sliding: a wavering rubber screech (loops).
DeferredSound skid();
/// A burn-out: rough low screech, tyre smoke hiss and a growling engine.
DeferredSound burnOut();
/// A helicopter overhead: blade slap, tail-rotor whine and turbine hiss (loops).
DeferredSound helicopterRotor();
/// A rope pulled tight: creaking stick-slip that speeds up as the tension rises.
DeferredSound ropeStretch();

} // namespace engine::synth
