/*
 * Scales an entity from its current local scale to a given one, reusing the tweener it already
 * has.
 */
#include "engine/ui/ScaleTweener.h"

namespace engine {

ScaleTweener& ScaleTweener::begin(Entity& go, float duration, Vector3 end) {
    auto* t = go.getComponent<ScaleTweener>();
    if (!t) {
        t = &go.addComponent<ScaleTweener>();
    }
    t->from = go.transform().localScale();
    t->to = end;
    t->duration = duration;
    t->replayNextFrame();
    return *t;
}

void ScaleTweener::apply(float shaped) {
    // Unclamped: from 1 to 2, a shaped value of 1.1 gives 2.1.
    transform().setLocalScale(Vector3::lerpUnclamped(from, to, shaped));
}

} // namespace engine
