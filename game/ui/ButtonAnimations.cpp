/*
 * Enables the arrows' animators one after another from a routine. Enabling the component spaces
 * them by clip length, `CallAnimation` spaces them by `Delay2`, and disabling switches all the
 * animators off so the next start can be staggered again.
 */
#include "game/ui/ButtonAnimations.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/routine/Wait.h"

namespace game {

namespace {
constexpr std::size_t kCalledArrows = 3;

// Zero when there is no controller or no clip, so that arrow is started without a delay.
float firstClipLength(const engine::Animator& a) {
    if (!a.controller()) {
        return 0.0f;
    }
    const auto clips = a.controller()->clips();
    return clips.empty() ? 0.0f : clips.front()->length();
}
} // namespace

void ButtonAnimations::OnEnable() {
    startRoutine(staggerByClip());
}

void ButtonAnimations::OnDisable() {
    for (const auto& arrow : Arrows) {
        if (arrow) {
            arrow->setEnabled(false);
        }
    }
}

void ButtonAnimations::CallAnimation() {
    startRoutine(staggerBy(Delay2));
}

// Spread over one pass of the clip, whatever the number of arrows.
engine::Routine ButtonAnimations::staggerByClip() {
    // With four arrows and a clip of 1.2 seconds, each arrow waits 0.3 seconds, the first
    // included. Empty slots are skipped without a wait but still count in the division.
    const float count = static_cast<float>(Arrows.size());
    for (const auto& arrow : Arrows) {
        if (arrow) {
            co_await engine::WaitForSeconds(firstClipLength(*arrow) / count);
            arrow->setEnabled(true);
        }
    }
}

engine::Routine ButtonAnimations::staggerBy(float seconds) {
    for (std::size_t i = 0; i < Arrows.size() && i < kCalledArrows; ++i) {
        // The first arrow starts at once; an empty slot still uses up its delay.
        if (i > 0) {
            co_await engine::WaitForSeconds(seconds);
        }
        if (Arrows[i]) {
            Arrows[i]->setEnabled(true);
        }
    }
}

} // namespace game
