#pragma once

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <utility>

// Making tweens; they start playing on the running engine's tween manager.
namespace engine::tweens {

/// Tweens a value from what `get` reads when the tween begins to `end` over `duration` seconds, writing
/// it through `set` on every step.
template <class T>
TweenHandle to(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, const T& end,
               float duration) {
    return TweenManager::current().add(
        std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

/// A new, empty sequence.
SequenceHandle sequence();

} // namespace engine::tweens
