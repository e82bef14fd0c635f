#pragma once

#include <vector>

namespace engine {

/// A number over time from keys joined by straight lines, held flat beyond the first and last key.
/// With no keys it is `constant`.
class Curve {
public:
    /// The value at one time.
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    /// A flat curve.
    explicit Curve(float constant = 1.0f) : constant_(constant) {}
    /// A curve through the keys (sorted by time).
    explicit Curve(std::vector<Key> keys);
    /// A straight line from `start` at 0 to `end` at 1.
    static Curve linear(float start, float end) { return Curve({{0.0f, start}, {1.0f, end}}); }

    /// The keys in time order.
    const std::vector<Key>& keys() const { return keys_; }
    /// The value at t.
    float evaluate(float t) const;

private:
    std::vector<Key> keys_;
    float constant_ = 1.0f;
};

} // namespace engine
