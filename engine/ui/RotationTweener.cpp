#include "engine/ui/RotationTweener.h"

#include "engine/math/Quaternion.h"

namespace engine {

RotationTweener& RotationTweener::begin(Entity& go, float duration, Vector3 end) {
    auto* t = go.getComponent<RotationTweener>();
    if (!t) {
        t = &go.addComponent<RotationTweener>();
    }
    t->from = go.transform().localEulerAngles();
    t->to = end;
    t->duration = duration;
    t->replayNextFrame();
    return *t;
}

void RotationTweener::apply(float shaped) {
    // Euler angles blend as plain numbers, so a tweener from 0 to 360 spins a whole turn.
    transform().setLocalRotation(Quaternion::euler(Vector3::lerpUnclamped(from, to, shaped)));
}

} // namespace engine
