/*
 * Sorts keys by time once, so evaluate() can scan them in order.
 */
#include "engine/render/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Keys sharing a time keep their given order, which makes a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::evaluate(float t) const {
    if (keys_.empty()) {
        return constant_;
    }
    if (t <= keys_.front().time) {
        return keys_.front().value;
    }
    // Keys (0, 2) and (4, 10) give 2 + 8 * 1 / 4 = 4 at t = 1.
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].time) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    }
    return keys_.back().value;
}

} // namespace engine
