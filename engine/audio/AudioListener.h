#pragma once

namespace engine {

/// The global listener volume: every sound is scaled by it, and 0 mutes everything. Each new engine
/// starts at 1.
class AudioListener {
public:
    /// Current volume in [0, 1].
    static float volume();
    /// Sets the volume, clamped to [0, 1]; the mixer glides to it over a few milliseconds.
    static void setVolume(float volume);
};

} // namespace engine
