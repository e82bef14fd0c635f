#pragma once

#include "engine/core/Assert.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

/// Values keyed at clip times in seconds: blended linearly between keys, held before the first key and
/// after the last. T needs + , - and * float (float, Vector3).
template <class T>
class KeyframeTrack {
public:
    /// One key: the value at a time.
    struct Key {
        float time;
        T value;
    };

    /// An empty track; add a key before evaluating it.
    KeyframeTrack() = default;
    /// A track from keys given in any order.
    KeyframeTrack(std::initializer_list<Key> keys) : keys_(keys) {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    /// Adds a key, keeping keys in time order (a key at an existing time goes after it).
    void addKey(float time, T value) {
        const auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                         [](float t, const Key& k) { return t < k.time; });
        keys_.insert(at, Key{time, value});
    }
    /// The keys in time order.
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    /// The value at `time`; the track must have a key.
    T evaluate(float time) const {
        ENGINE_ASSERT(!keys_.empty(), "a keyframe track needs a key");
        if (time <= keys_.front().time) {
            return keys_.front().value;
        }
        if (time >= keys_.back().time) {
            return keys_.back().value;
        }
        // The first key after `time`; the one before it is at or before `time`, so the span is never empty.
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](float t, const Key& k) { return t < k.time; });
        const Key& b = *next;
        const Key& a = *(next - 1);
        const float u = (time - a.time) / (b.time - a.time);
        return a.value + (b.value - a.value) * u;
    }

private:
    std::vector<Key> keys_;
};

} // namespace engine
