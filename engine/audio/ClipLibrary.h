#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// Every sound of the game, synthesized in code: each clip is made once per process on first use (or
/// all at once by `warmUp`) and then shared. Names: EngineIdle, EngineHigh, EngineHighOff, Wind, Boost,
/// Blast, Crunch, MetalBox, PressMachine, Launcher, Skid, Checkpoint, SingleCoin, LotsOfCoins,
/// CountdownBeep, CountdownGo, TyreTap, RopeStretch, Shot, BurnOut, HelicopterRotor, ButtonTap,
/// Clapping, Congratulation, TimerTick, BombTicking, Fuel, MenuMusic, GameplayMusic.
class ClipLibrary {
public:
    /// The clip under `name`; null and one error line when there is no such clip.
    static std::shared_ptr<const AudioClip> get(std::string_view name);
    /// Whether a clip is called `name`.
    static bool has(std::string_view name);
    /// Every clip name, in a fixed order.
    static std::span<const std::string_view> names();
    /// Makes every clip not made yet, so no later frame pays for synthesis.
    static void warmUp();
    /// Starts making every clip on worker threads and returns at once; a clip played before its
    /// worker is done waits for it. The workers stop and are joined when the process exits.
    static void warmUpInBackground();
    /// A freshly synthesized copy, bypassing the cache (benchmarks, listening checks).
    static std::optional<AudioClip> synthesize(std::string_view name);
};

} // namespace engine
