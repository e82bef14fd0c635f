/*
 * Moves a panel between closed and open with one number, openness, from 0 to 1. Opening and
 * closing both go through animate, which kills the running tween and starts another from the
 * current openness, so a reversal midway does not jump. Tween steps land in show, which turns
 * openness into scale and alpha.
 */
#include "engine/ui/ToggleAnimation.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace engine {

void ToggleAnimation::open() {
    if (!entity().activeSelf()) {
        // Coming back from closed: start small, then switch on (Awake may record the home scale first).
        entity().setActive(true);
        // A panel that begins inactive still holds the defaults, open at openness 1, and would
        // appear full size without growing.
        if (open_ && openness_ >= 1.0f) {
            openness_ = 0.0f;
        }
    }
    animate(true);
}

void ToggleAnimation::close() {
    animate(false);
}

void ToggleAnimation::toggle() {
    if (open_ && entity().activeInHierarchy()) {
        close();
    } else {
        open();
    }
}

void ToggleAnimation::toggleOn(Entity* obj) {
    if (auto* anim = obj ? obj->getComponent<ToggleAnimation>() : nullptr) {
        anim->toggle();
    }
}

void ToggleAnimation::Awake() {
    homeScale_ = transform().localScale();
    awake_ = true;
}

void ToggleAnimation::OnDestroy() {
    tween_.kill();
}

void ToggleAnimation::animate(bool opening) {
    if (!awake_) {
        homeScale_ = transform().localScale();
        awake_ = true;
    }
    open_ = opening;
    tween_.kill();
    const float goal = opening ? 1.0f : 0.0f;
    show(openness_);
    // Time shrinks with the distance left: reopening from 0.4 with duration 0.3 takes 0.3 * 0.6 =
    // 0.18 s.
    tween_ = tweens::to<float>([this] { return openness_; }, [this](const float& t) { show(t); }, goal,
                               duration * std::max(0.05f, std::abs(goal - openness_)))
                 .ease(opening ? openEase : closeEase)
                 .unscaled(ignoreTimeScale)
                 .target(this)
                 .onComplete([this, opening] {
                     if (opening) {
                         onOpened.invoke();
                         return;
                     }
                     // Switching off comes before onClosed, so a listener that reopens the panel
                     // is not undone.
                     if (deactivateWhenClosed) {
                         entity().setActive(false);
                     }
                     onClosed.invoke();
                 });
}

void ToggleAnimation::show(float openness) {
    openness_ = openness;
    const Vector3 closed = Vector3::scale(homeScale_, closedScale);
    // Unclamped, so an overshooting ease can pass the home scale; alpha is clamped instead.
    transform().setLocalScale(Vector3::lerpUnclamped(closed, homeScale_, openness));
    if (auto* group = entity().getComponent<CanvasGroup>()) {
        group->alpha = std::clamp(openness, 0.0f, 1.0f);
    }
}

} // namespace engine
