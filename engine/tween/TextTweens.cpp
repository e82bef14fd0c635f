/*
 * Builds tweens whose result is a string handed to a setter. Text goes to a `TextTween`, while the
 * two number versions run a plain value through the generic `to` tween and turn it into text
 * inside the setter, on each write.
 */
#include "engine/tween/TextTweens.h"

#include "engine/math/Math.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

namespace engine::tweens {

TweenHandle text(std::function<std::string()> get, TextSetter set, std::string end, float duration,
                 TypedTextOptions options) {
    TweenHandle h = TweenManager::current().add(std::make_unique<TextTween>(
        std::move(get), std::move(set), std::move(end), duration, std::move(options)));
    h.ease(Ease::Linear);
    return h;
}

TweenHandle numberText(TextSetter set, int from, int to, float duration,
                       std::function<std::string(int)> format) {
    // Calling an empty std::function throws, so the default goes in before the setter lambda
    // captures `format`.
    if (!format) {
        format = [](int v) { return std::to_string(v); };
    }
    // A setter alone can't be read back, so the getter just returns the captured `from`.
    return tweens::to<int>(
        [from] { return from; },
        [set = std::move(set), format = std::move(format)](const int& v) { set(format(v)); }, to, duration);
}

TweenHandle numberText(TextSetter set, float from, float to, float duration,
                       std::function<std::string(float)> format) {
    if (!format) {
        format = [](float v) { return std::to_string(math::roundToInt(v)); };
    }
    return tweens::to<float>(
        [from] { return from; },
        [set = std::move(set), format = std::move(format)](const float& v) { set(format(v)); }, to, duration);
}

} // namespace engine::tweens
