/*
 * Sums the playing clips into interleaved stereo, reading each at a fractional position and
 * scaling it by a gliding gain. Callers hold only an index and a generation; each control call
 * resolves that pair through find and does nothing once the voice has ended. Slots are recycled
 * through a free list. A block comes from mix, which renders the voices, frees those that report
 * their end, then applies master gain and clipping; advance moves the same state on without
 * samples.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Assert.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Reuses the most recently freed slot or grows the table. Growth can move every Voice, so no
// pointer or reference into voices_ may be kept across this call.
VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    ENGINE_ASSERT(clip != nullptr, "a voice needs a clip");
    std::size_t index = voices_.size();
    if (freeSlots_.empty()) {
        voices_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Voice& v = voices_[index];
    // The count is carried over the reset below; restarting it would let old handles match again.
    // On wraparound 0 is skipped, so a default VoiceId never matches.
    const std::uint32_t generation = v.generation + 1;
    v = Voice{};
    v.clip = std::move(clip);
    v.generation = generation == 0 ? 1 : generation;
    v.pitch = math::clamp(settings.pitch, 0.0f, kMaxPitch);
    v.gain = std::max(settings.gain, 0.0f);
    v.applied = v.gain;
    v.loop = settings.loop;
    // Adding 0.5 before the cut rounds to the nearest frame: 0.5 s gives 22050.5, stored as 22050.
    v.delayFrames = static_cast<std::int64_t>(std::max(settings.delay, 0.0) * AudioClip::kSampleRate + 0.5);
    v.inUse = true;
    return VoiceId{static_cast<std::uint32_t>(index), v.generation};
}

// A releasing voice counts as gone, so a stopped sound can't be changed or revived while its
// fade-out still renders.
Mixer::Voice* Mixer::find(VoiceId id) {
    if (id.index >= voices_.size()) {
        return nullptr;
    }
    Voice& v = voices_[id.index];
    return v.inUse && !v.releasing && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    return const_cast<Mixer*>(this)->find(id);
}

// The ramp starts from the gain in effect, not the former target, so a change made mid-glide
// causes no jump. From 1 to 0 the step is -1/128 per frame.
void Mixer::glideTo(Voice& v, float gain) {
    v.gain = gain;
    v.rampLeft = kRampFrames;
    v.rampStep = (gain - v.applied) / static_cast<float>(kRampFrames);
}

void Mixer::stop(VoiceId id) {
    if (Voice* v = find(id)) {
        // The slot keeps sounding for the fade-out, but the handle is already dead.
        v->releasing = true;
        glideTo(*v, 0.0f);
    }
}

void Mixer::setPaused(VoiceId id, bool paused) {
    if (Voice* v = find(id)) {
        v->paused = paused;
    }
}

void Mixer::setGain(VoiceId id, float gain) {
    if (Voice* v = find(id)) {
        glideTo(*v, std::max(gain, 0.0f));
    }
}

void Mixer::setPitch(VoiceId id, float pitch) {
    if (Voice* v = find(id)) {
        v->pitch = math::clamp(pitch, 0.0f, kMaxPitch);
    }
}

void Mixer::setLoop(VoiceId id, bool loop) {
    if (Voice* v = find(id)) {
        v->loop = loop;
    }
}

void Mixer::setPosition(VoiceId id, double seconds) {
    if (Voice* v = find(id)) {
        const double frames = static_cast<double>(v->clip->frames());
        // Positions count clip frames. Stopping at the last one keeps render's sample index inside
        // the clip; the inner max keeps the upper bound from dropping below 0 when the clip is
        // empty.
        v->position = std::clamp(seconds * AudioClip::kSampleRate, 0.0, std::max(frames - 1.0, 0.0));
    }
}

bool Mixer::isActive(VoiceId id) const {
    return find(id) != nullptr;
}

bool Mixer::isPaused(VoiceId id) const {
    const Voice* v = find(id);
    return v != nullptr && v->paused;
}

double Mixer::position(VoiceId id) const {
    const Voice* v = find(id);
    return v != nullptr ? v->position / AudioClip::kSampleRate : 0.0;
}

std::size_t Mixer::soundingVoices() const {
    return voices_.size() - freeSlots_.size();
}

// The entry stays in voices_, so other indices remain valid and the loops that call this can carry
// on.
void Mixer::freeSlot(std::size_t index) {
    Voice& v = voices_[index];
    v.inUse = false;
    v.clip.reset();
    // Bumping the generation kills every handle still naming this slot.
    ++v.generation;
    freeSlots_.push_back(static_cast<std::uint32_t>(index));
}

bool Mixer::render(Voice& v, float* out, std::size_t frames) {
    // A paused voice is already silent, so once stopped it ends here without a fade; one that is
    // merely paused keeps its slot.
    if (v.paused) {
        return !v.releasing;
    }
    std::size_t first = 0;
    if (v.delayFrames > 0) {
        // A delay can run out inside a block: with 100 frames left and a block of 512, sound
        // begins at frame 100.
        first = static_cast<std::size_t>(
            std::min<std::int64_t>(v.delayFrames, static_cast<std::int64_t>(frames)));
        v.delayFrames -= static_cast<std::int64_t>(first);
    }
    const AudioClip& clip = *v.clip;
    const std::size_t length = clip.frames();
    if (length == 0) {
        return false;
    }
    const double end = static_cast<double>(length);
    const float* samples = clip.samples().data();
    const std::size_t stride = static_cast<std::size_t>(clip.channels());
    // A mono clip has stride 1, so this is 0 and both outputs read the same sample.
    const std::size_t right = stride - 1;
    for (std::size_t i = first; i < frames; ++i) {
        if (v.rampLeft > 0) {
            // The last step assigns the target itself, so rounding errors from the repeated
            // additions don't remain.
            v.applied = --v.rampLeft == 0 ? v.gain : v.applied + v.rampStep;
        } else if (v.releasing) {
            return false;
        }
        // Tested after the ramp, so a voice held at pitch 0 still completes its fade and gives up
        // its slot.
        if (v.pitch <= 0.0f) {
            continue;
        }
        const auto i0 = static_cast<std::size_t>(v.position);
        const float frac = static_cast<float>(v.position - static_cast<double>(i0));
        // Past the last frame a loop blends into its first frame; a one-shot blends into silence.
        const std::size_t i1 = i0 + 1 < length ? i0 + 1 : 0;
        const bool tail = i0 + 1 >= length && !v.loop;
        const float* a = samples + i0 * stride;
        const float* b = samples + i1 * stride;
        const float l1 = tail ? 0.0f : b[0];
        const float r1 = tail ? 0.0f : b[right];
        out[2 * i] += (a[0] + (l1 - a[0]) * frac) * v.applied;
        out[2 * i + 1] += (a[right] + (r1 - a[right]) * frac) * v.applied;
        v.position += v.pitch;
        if (v.position >= end) {
            if (!v.loop) {
                return false;
            }
            // One step can pass a very short clip's end more than once, so a single subtraction
            // isn't enough: with 2 frames and pitch 3, position 1 becomes 4 and wraps to 0.
            v.position = std::fmod(v.position, end);
        }
    }
    return true;
}

void Mixer::mix(std::span<float> out, float masterGain) {
    ENGINE_ASSERT(out.size() % kChannels == 0, "stereo output needs whole frames");
    const std::size_t frames = out.size() / kChannels;
    std::fill(out.begin(), out.end(), 0.0f);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.inUse && !render(v, out.data(), frames)) {
            freeSlot(i);
        }
    }
    masterGain = std::max(masterGain, 0.0f);
    // A negative value means no block has been mixed yet; the first one starts at its target
    // instead of gliding.
    float gain = appliedMaster_ < 0.0f ? masterGain : appliedMaster_;
    const float step = (masterGain - gain) / static_cast<float>(kRampFrames);
    for (std::size_t i = 0; i < frames; ++i) {
        gain = i + 1 < static_cast<std::size_t>(kRampFrames) ? gain + step : masterGain;
        out[2 * i] = softClip(out[2 * i] * gain);
        out[2 * i + 1] = softClip(out[2 * i + 1] * gain);
    }
    // A block shorter than the ramp stores the level it reached, and the next block glides on from
    // there.
    appliedMaster_ = frames > 0 ? gain : appliedMaster_;
}

void Mixer::mix(std::span<std::int16_t> out, float masterGain) {
    scratch_.resize(out.size());
    mix(std::span<float>(scratch_), masterGain);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // softClip has already bounded the samples to ±1, so the product fits 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(scratch_[i] * 32767.0f));
    }
}

void Mixer::advance(std::size_t frames) {
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.inUse || v.paused) {
            continue;
        }
        // Nothing is heard here, so fades are skipped: a stopped voice frees its slot at once, and
        // below a pending gain takes effect immediately.
        if (v.releasing) {
            freeSlot(i);
            continue;
        }
        const auto waited = std::min<std::int64_t>(v.delayFrames, static_cast<std::int64_t>(frames));
        v.delayFrames -= waited;
        v.applied = v.gain;
        v.rampLeft = 0;
        const double end = static_cast<double>(v.clip->frames());
        // Only frames after the delay move the clip: 735 frames with 300 still to wait advance it
        // by 435 × pitch.
        v.position +=
            static_cast<double>(v.pitch) * static_cast<double>(frames - static_cast<std::size_t>(waited));
        if (v.position >= end) {
            // An empty clip ends even when looping, since fmod by zero would give NaN.
            if (v.loop && end > 0.0) {
                v.position = std::fmod(v.position, end);
            } else {
                freeSlot(i);
            }
        }
    }
}

float Mixer::softClip(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kSoftClipKnee) {
        return x;
    }
    // The bend squeezes everything above the knee into this remaining 0.2: an input of 1.2 gives
    // 0.8 + 0.2 × tanh(2), about 0.993.
    constexpr float kRoom = 1.0f - kSoftClipKnee;
    // tanh starts with slope 1, so the bend joins the straight part without a kink.
    const float bent = kSoftClipKnee + kRoom * std::tanh((magnitude - kSoftClipKnee) / kRoom);
    return std::copysign(bent, x);
}

} // namespace engine
