/*
 * Builds an empty sequence, gives it to the running manager and returns a handle through a
 * reference taken before the move.
 */
#include "engine/tween/Tweens.h"

namespace engine::tweens {

SequenceHandle sequence() {
    auto owned = std::make_unique<Sequence>();
    Sequence& s = *owned;
    TweenManager::current().add(std::move(owned));
    return SequenceHandle(s);
}

} // namespace engine::tweens
