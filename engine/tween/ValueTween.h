#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Tweens one value read and written through a getter and a setter: float, int (rounded), Vector2,
/// Vector3, Vector4, Color or Quaternion (slerp; a relative end turns the start by it in its own axes).
template <class T>
class ValueTween : public Tween {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                      std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> || std::is_same_v<T, Color> ||
                      std::is_same_v<T, Quaternion>,
                  "tweenable values are float, int, Vector2, Vector3, Vector4, Color and Quaternion");

public:
    /// Reads the value when the tween begins.
    using Getter = std::function<T()>;
    /// Writes the value on every step.
    using Setter = std::function<void(const T&)>;

    /// Tweens from what `get` reads to `end` over `duration` seconds.
    ValueTween(Getter get, Setter set, const T& end, float duration)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {
        setDuration(duration);
    }

protected:
    void begin() override {
        const T current = get_();
        const T end = relativeSet() ? offset(current, end_) : end_;
        start_ = fromSet() ? end : current;
        end_ = fromSet() ? current : end;
    }

    void render(double progress, int loop) override {
        // Incremental loops continue along the same line, one whole start-to-end span per loop.
        const double t = incremental() ? loop + progress : progress;
        set_(blend(start_, end_, static_cast<float>(t)));
    }

private:
    static T offset(const T& start, const T& by) {
        if constexpr (std::is_same_v<T, Quaternion>) {
            return start * by;
        } else {
            return start + by;
        }
    }

    static T blend(const T& a, const T& b, float t) {
        // The ends come out exactly, whatever rounding the blend would add.
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion::slerpUnclamped(a, b, t);
        } else if constexpr (std::is_same_v<T, int>) {
            return math::roundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
        } else {
            return a + (b - a) * t;
        }
    }

    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

} // namespace engine
