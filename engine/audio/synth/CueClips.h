#pragma once

#include "engine/audio/synth/DeferredSound.h"

namespace engine::synth {

/// Passing a checkpoint: a rising four-note bell arpeggio.
DeferredSound checkpoint();
/// One coin picked up: a bright two-note bell.
DeferredSound singleCoin();
/// A pile of coins paid out: a shower of coin bells across the stereo field.
DeferredSound lotsOfCoins();
/// One countdown beep ("3", "2", "1").
DeferredSound countdownBeep();
/// The countdown's "GO": an octave higher and longer.
DeferredSound countdownGo();
/// A UI button tap: a short soft click.
DeferredSound buttonTap();
/// A crowd applauding: many hands clapping, swelling and fading.
DeferredSound clapping();
/// Level complete: a brass fanfare with sparkles.
DeferredSound congratulation();
/// A clock ticking once a second, tick and tock (loops).
DeferredSound timerTick();
/// A bomb's timer: fast metallic ticks with an electronic blip (loops).
DeferredSound bombTicking();
/// Fuel picked up: glugging liquid and a rising power-up.
DeferredSound fuel();

} // namespace engine::synth
