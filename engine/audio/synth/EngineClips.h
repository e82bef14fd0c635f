#pragma once

#include "engine/audio/synth/DeferredSound.h"

namespace engine::synth {

/// Engine speed the idle loop is voiced at: play it at pitch rpm / kEngineIdleRpm.
inline constexpr float kEngineIdleRpm = 900.0f;
/// Engine speed the high loops are voiced at: play them at pitch rpm / kEngineHighRpm.
inline constexpr float kEngineHighRpm = 3900.0f;

/// A four-cylinder engine ticking over: deep, lumpy firing pulses (loops).
DeferredSound engineIdle();
/// The same engine under load at speed: bright, raspy and driven (loops).
DeferredSound engineHigh();
/// The engine at speed with the throttle shut: softer and muffled, with uneven pops (loops).
DeferredSound engineHighOff();

} // namespace engine::synth
