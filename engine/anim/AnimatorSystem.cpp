#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <vector>

namespace engine {

void AnimatorSystem::afterUpdate(float deltaTime, float unscaledDeltaTime) {
    // Handlers and IK callbacks may enable or disable animators; step the ones enabled when the pass began.
    const std::vector<Animator*> animators = Animator::enabledAnimators();
    for (Animator* a : animators) {
        if (a->isActiveAndEnabled()) {
            a->step(a->updateMode() == Animator::UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
        }
    }
}

} // namespace engine
