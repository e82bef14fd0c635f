/*
 * Controls sounds that play in the engine's mixer, holding only voice ids: one for the main clip
 * and a list for one-shots. Setters store their value first and then pass it to live voices, so it
 * also applies to later plays and when there is no mixer. Update runs volume fades and drops
 * finished one-shots, while disabling or destroying the source stops all its voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

AudioSource::~AudioSource() {
    stop();
}

Mixer* AudioSource::mixer() {
    Audio* audio = Audio::current();
    return audio != nullptr ? &audio->mixer() : nullptr;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing. A different one stops the main voice only;
    // one-shots play on.
    if (clip == clip_) {
        return;
    }
    if (Mixer* m = mixer()) {
        m->stop(voice_);
    }
    voice_ = VoiceId{};
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = math::clamp01(volume);
    if (Mixer* m = mixer()) {
        m->setGain(voice_, volume_);
        for (const OneShot& s : oneShots_) {
            // Each one-shot keeps its own scale, so volume 0.5 with scale 0.8 gives gain 0.4, and
            // later volume changes keep that ratio.
            m->setGain(s.voice, volume_ * s.scale);
        }
    }
}

void AudioSource::setPitch(float pitch) {
    pitch_ = math::clamp(pitch, 0.0f, Mixer::kMaxPitch);
    if (Mixer* m = mixer()) {
        m->setPitch(voice_, pitch_);
        for (const OneShot& s : oneShots_) {
            m->setPitch(s.voice, pitch_);
        }
    }
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (Mixer* m = mixer()) {
        // One-shots are left out because they are started with looping off and are meant to end.
        m->setLoop(voice_, loop_);
    }
}

void AudioSource::play() {
    start(0.0f);
}

void AudioSource::playDelayed(float seconds) {
    start(std::max(seconds, 0.0f));
}

void AudioSource::start(float delay) {
    Mixer* m = mixer();
    if (m == nullptr || clip_ == nullptr) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::info("AudioSource on '" + name() + "' cannot play while disabled or inactive");
        return;
    }
    // The old voice must stop before its id is overwritten, or nothing here could reach it any
    // more.
    m->stop(voice_);
    voice_ = m->play(clip_, VoiceSettings{volume_, pitch_, loop_, delay});
    // This resumes paused one-shots too, not just the new main voice.
    unPause();
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Mixer* m = mixer();
    if (m == nullptr || clip == nullptr) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::info("AudioSource on '" + name() + "' cannot play a one-shot while disabled or inactive");
        return;
    }
    volumeScale = std::max(volumeScale, 0.0f);
    oneShots_.push_back(OneShot{
        m->play(std::move(clip), VoiceSettings{volume_ * volumeScale, pitch_, false, 0.0}), volumeScale});
}

void AudioSource::stop() {
    if (Mixer* m = mixer()) {
        m->stop(voice_);
        for (const OneShot& s : oneShots_) {
            m->stop(s.voice);
        }
    }
    // Ids are dropped even without a mixer, so no later call acts on an old voice.
    voice_ = VoiceId{};
    oneShots_.clear();
}

void AudioSource::pause() {
    setPausedAll(true);
}

void AudioSource::unPause() {
    setPausedAll(false);
}

void AudioSource::setPausedAll(bool paused) {
    if (Mixer* m = mixer()) {
        m->setPaused(voice_, paused);
        for (const OneShot& s : oneShots_) {
            m->setPaused(s.voice, paused);
        }
    }
}

bool AudioSource::isPlaying() const {
    const Mixer* m = mixer();
    if (m == nullptr) {
        return false;
    }
    // A paused voice is still active in the mixer but does not count as playing.
    const auto sounding = [m](VoiceId v) { return m->isActive(v) && !m->isPaused(v); };
    return sounding(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                           [&](const OneShot& s) { return sounding(s.voice); });
}

float AudioSource::time() const {
    const Mixer* m = mixer();
    return m != nullptr ? static_cast<float>(m->position(voice_)) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    if (Mixer* m = mixer()) {
        m->setPosition(voice_, seconds);
    }
}

void AudioSource::fadeVolume(float target, float seconds) {
    target = math::clamp01(target);
    if (seconds <= 0.0f) {
        // Ends a running fade, which would otherwise overwrite this volume in the next Update.
        fadeLeft_ = 0.0f;
        setVolume(target);
        return;
    }
    // Starting from the present volume lets a new fade replace a running one without a jump.
    fadeFrom_ = volume_;
    fadeTo_ = target;
    fadeLength_ = seconds;
    fadeLeft_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        play();
    }
}

void AudioSource::OnDisable() {
    stop();
}

void AudioSource::Update() {
    if (fadeLeft_ > 0.0f) {
        fadeLeft_ = std::max(fadeLeft_ - Engine::current().time().unscaledDeltaTime(), 0.0f);
        // The ratio falls from 1 to 0, hence the target comes first. Fading 1 to 0.2 over 2 s with
        // 0.5 s left gives ratio 0.25 and volume 0.4.
        setVolume(math::lerp(fadeTo_, fadeFrom_, fadeLeft_ / fadeLength_));
    }
    if (Mixer* m = mixer()) {
        // One-shots that have ended are removed here, so the list does not grow with each one
        // played.
        std::erase_if(oneShots_, [m](const OneShot& s) { return !m->isActive(s.voice); });
    }
}

} // namespace engine
