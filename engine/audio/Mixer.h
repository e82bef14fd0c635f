#pragma once

#include "engine/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Handle of one sound in a `Mixer`; it reads inactive once the sound has ended or was stopped.
struct VoiceId {
    /// Slot in the mixer's voice table.
    std::uint32_t index = 0;
    /// Use count of the slot when the voice started; 0 names no voice.
    std::uint32_t generation = 0;

    friend bool operator==(VoiceId, VoiceId) = default;
};

/// How a voice starts.
struct VoiceSettings {
    /// Linear amplitude factor, 0 or more.
    float gain = 1.0f;
    /// Playback rate: 2 is an octave up and twice as fast; 0 holds the sound silent in place.
    float pitch = 1.0f;
    /// Wrap to the start at the end instead of ending.
    bool loop = false;
    /// Seconds of silence before the sound starts.
    double delay = 0.0;
};

/// Mixes the clips that are playing into interleaved stereo at 44.1 kHz, with a soft clipper so loud
/// sums saturate instead of wrapping. Main thread only: the device reads finished blocks from a ring.
class Mixer {
public:
    /// Output channels (left, right).
    static constexpr int kChannels = 2;
    /// Frames over which gain changes and stops glide, so they do not click (about 3 ms).
    static constexpr int kRampFrames = 128;
    /// Output level up to which the soft clipper leaves samples untouched.
    static constexpr float kSoftClipKnee = 0.8f;
    /// Highest playback rate a voice accepts.
    static constexpr float kMaxPitch = 3.0f;

    /// Starts `clip` (not null) and returns its handle.
    VoiceId play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    /// Ends a voice; its handle reads inactive at once while the sound fades out over kRampFrames.
    void stop(VoiceId id);
    /// Holds a voice in place (silent) or lets it go on.
    void setPaused(VoiceId id, bool paused);
    /// Changes a voice's amplitude, gliding over kRampFrames.
    void setGain(VoiceId id, float gain);
    /// Changes a voice's playback rate, clamped to [0, kMaxPitch].
    void setPitch(VoiceId id, float pitch);
    /// Changes whether a voice wraps at its end.
    void setLoop(VoiceId id, bool loop);
    /// Moves a voice to `seconds` into its clip (clamped to the clip).
    void setPosition(VoiceId id, double seconds);

    /// True while the voice plays, waits out its delay or is paused.
    bool isActive(VoiceId id) const;
    /// True while the voice is paused.
    bool isPaused(VoiceId id) const;
    /// Seconds into the clip of an active voice; 0 otherwise.
    double position(VoiceId id) const;
    /// Voices still producing sound, fading ones included.
    std::size_t soundingVoices() const;

    /// Renders the next `out.size() / 2` frames (out is overwritten) at `masterGain`, which glides
    /// from the last block's value.
    void mix(std::span<float> out, float masterGain);
    /// The same, converted to 16-bit samples.
    void mix(std::span<std::int16_t> out, float masterGain);
    /// Moves every voice on by `frames` without producing samples (no output device).
    void advance(std::size_t frames);

    /// Identity up to kSoftClipKnee, then a smooth bend towards ±1 that never passes it.
    static float softClip(float x);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float pitch = 1.0f;
        float gain = 1.0f;
        float applied = 1.0f;
        float rampStep = 0.0f;
        int rampLeft = 0;
        std::int64_t delayFrames = 0;
        std::uint32_t generation = 0;
        bool loop = false;
        bool paused = false;
        bool releasing = false;
        bool inUse = false;
    };

    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void glideTo(Voice& v, float gain);
    void freeSlot(std::size_t index);
    /// Adds one voice into `out`; false once the voice is over.
    bool render(Voice& v, float* out, std::size_t frames);

    std::vector<Voice> voices_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<float> scratch_;
    float appliedMaster_ = -1.0f;
};

} // namespace engine
