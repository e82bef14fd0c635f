#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <vector>

namespace engine {

void AnimatorSystem::afterUpdate(float deltaTime, float unscaledDeltaTime) {
    // Handlers and IK callbacks may enable, disable or destroy animators; step the ones enabled when the pass
    // began that are still on and not about to go.
    const std::vector<Animator*> animators = Animator::enabledAnimators();
    for (Animator* a : animators) {
        if (a->isActiveAndEnabled() && !a->destroyPending()) {
            a->step(a->updateMode() == Animator::UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
        }
    }
}

} // namespace engine
