#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

/// Plays a clip on its object, plus any number of one-shots layered on top. Sound needs an `Audio`
/// module; without one a source stays silent and never reads as playing. Disabling the source or
/// deactivating its object stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    /// The clip `play` starts; setting another one stops the one that plays.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip);
    /// Loudness in [0, 1]; applies at once to the clip and the one-shots that play.
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// Playback rate in [0, 3] (2 is an octave up); applies to the one-shots too.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    /// Whether the clip wraps at its end.
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    /// Whether the clip starts each time the source becomes enabled and active (default off).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    /// Starts the clip from the beginning (restarting it when it plays); one-shots go on. Refused and
    /// logged while the source is disabled or its object inactive.
    void play();
    /// Starts the clip after `seconds` of real time.
    void playDelayed(float seconds);
    /// Plays `clip` once on top of whatever plays, at volume × `volumeScale`; it starts even while the
    /// source is paused.
    void playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void stop();
    /// Holds the clip and the one-shots where they are; `unPause` (or `play`) lets them go on.
    void pause();
    void unPause();
    /// True while the clip or a one-shot plays (a delayed start counts), and not paused.
    bool isPlaying() const;
    /// Seconds into the clip while it plays; 0 otherwise.
    float time() const;
    /// Moves the playing clip to `seconds`.
    void setTime(float seconds);

    /// Glides the volume to `target` over `seconds` of real time, whatever the time scale; a later
    /// `setVolume` is overridden until the fade ends.
    void fadeVolume(float target, float seconds);
    /// True while a fade runs.
    bool isFading() const { return fadeLeft_ > 0.0f; }
    /// Ends a running fade where it is.
    void cancelFade() { fadeLeft_ = 0.0f; }

    /// Starts the clip when playOnAwake is set.
    void OnEnable() override;
    /// Stops all sound.
    void OnDisable() override;
    /// Steps a fade and forgets finished one-shots.
    void Update() override;

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    static Mixer* mixer();
    void start(float delay);
    void setPausedAll(bool paused);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_;
    std::vector<OneShot> oneShots_;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeLength_ = 0.0f;
    float fadeLeft_ = 0.0f;
};

} // namespace engine
