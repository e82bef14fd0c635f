/*
 * Moves an entity from its current local position to a given one, reusing the tweener it already
 * has.
 */
#include "engine/ui/PositionTweener.h"

namespace engine {

PositionTweener& PositionTweener::begin(Entity& go, float duration, Vector3 end) {
    auto* t = go.getComponent<PositionTweener>();
    if (!t) {
        t = &go.addComponent<PositionTweener>();
    }
    t->from = go.transform().localPosition();
    t->to = end;
    t->duration = duration;
    t->replayNextFrame();
    return *t;
}

void PositionTweener::apply(float shaped) {
    // Unclamped, so a shaped value of 1.1 overshoots the end by a tenth.
    transform().setLocalPosition(Vector3::lerpUnclamped(from, to, shaped));
}

} // namespace engine
