#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::synth {

/// Passing a checkpoint: a rising four-note bell arpeggio.
AudioClip checkpoint();
/// One coin picked up: a bright two-note bell.
AudioClip singleCoin();
/// A pile of coins paid out: a shower of coin bells across the stereo field.
AudioClip lotsOfCoins();
/// One countdown beep ("3", "2", "1").
AudioClip countdownBeep();
/// The countdown's "GO": an octave higher and longer.
AudioClip countdownGo();
/// A UI button tap: a short soft click.
AudioClip buttonTap();
/// A crowd applauding: many hands clapping, swelling and fading.
AudioClip clapping();
/// Level complete: a brass fanfare with sparkles.
AudioClip congratulation();
/// A clock ticking once a second, tick and tock (loops).
AudioClip timerTick();
/// A bomb's timer: fast metallic ticks with an electronic blip (loops).
AudioClip bombTicking();
/// Fuel picked up: glugging liquid and a rising power-up.
AudioClip fuel();

} // namespace engine::synth
