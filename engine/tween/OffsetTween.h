#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Moves a Vector3 (added) or a rotation (Euler degrees in its own axes) away from where it was when the
/// tween began and back: punches and shakes. It ends exactly on the start value.
template <class T>
class OffsetTween : public Tween {
    static_assert(std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion>,
                  "offsets apply to Vector3 and Quaternion");

public:
    /// Reads the value when the tween begins.
    using Getter = std::function<T()>;
    /// Writes the value on every step.
    using Setter = std::function<void(const T&)>;
    /// The offset at a progress between 0 and 1 (both ends excluded).
    using Path = std::function<Vector3(float)>;

    /// Follows `path` from what `get` reads over `duration` seconds.
    OffsetTween(Getter get, Setter set, Path path, float duration)
        : get_(std::move(get)), set_(std::move(set)), path_(std::move(path)) {
        setDuration(duration);
    }

protected:
    void begin() override { start_ = get_(); }

    void render(double progress, int) override {
        if (progress <= 0.0 || progress >= 1.0) {
            set_(start_);
            return;
        }
        const Vector3 offset = path_(static_cast<float>(progress));
        if constexpr (std::is_same_v<T, Quaternion>) {
            set_(start_ * Quaternion::euler(offset));
        } else {
            set_(start_ + offset);
        }
    }

private:
    Getter get_;
    Setter set_;
    Path path_;
    T start_{};
};

} // namespace engine
