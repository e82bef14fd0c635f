/*
 * Turns the pressed flag and the interactable checks into one state, and shows that state as a
 * tint and a scale. Pointer events only set or clear the flag; LateUpdate reads the state each
 * frame and moves the shown values toward its targets. Disabling puts the neutral look back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace engine {

namespace {
// Fraction of the way to the pressed scale covered per second, for a quick but visible squeeze.
constexpr float kScaleSpeed = 20.0f;
} // namespace

bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::interactableFor(entity());
}

Selectable::State Selectable::currentState() const {
    // Disabled wins over a press that is still held.
    if (!isInteractable()) {
        return State::Disabled;
    }
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::onPointerDown(const PointerEvent&) {
    pressed_ = true;
}

void Selectable::onPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = entity().getComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    pressed_ = false;
    applyScale(1.0f);
    if (Graphic* g = targetGraphic.get()) {
        g->setTint(Color::white());
    }
    // Makes the next LateUpdate take its tint at once instead of fading from a stale one.
    visualsStarted_ = false;
}

void Selectable::LateUpdate() {
    Color target = colors.normalColor;
    float scale = 1.0f;
    switch (currentState()) {
    case State::Pressed:
        target = colors.pressedColor;
        scale = pressedScale;
        break;
    case State::Disabled:
        target = colors.disabledColor;
        break;
    case State::Normal:
        break;
    }
    const float dt = Engine::current().time().unscaledDeltaTime();
    if (!visualsStarted_ || colors.fadeDuration <= 0.0f) {
        shownTint_ = target;
        visualsStarted_ = true;
    } else {
        // Largest change per channel this frame. With a fade of 0.1 s and a frame of 0.02 s it is
        // 0.2, so a full swing from 0 to 1 takes five frames and smaller changes finish sooner.
        const float step = dt / colors.fadeDuration;
        shownTint_ = {
            math::moveTowards(shownTint_.r, target.r, step), math::moveTowards(shownTint_.g, target.g, step),
            math::moveTowards(shownTint_.b, target.b, step), math::moveTowards(shownTint_.a, target.a, step)};
    }
    if (Graphic* g = targetGraphic.get()) {
        g->setTint(shownTint_);
    }
    if (pressedScale != 1.0f) {
        applyScale(math::lerp(shownScale_, scale, dt * kScaleSpeed));
    }
}

void Selectable::applyScale(float scale) {
    if (scale == shownScale_) {
        return;
    }
    // Scale relative to the control's own scale, so a tween on the scale keeps working underneath.
    const Vector3 s = transform().localScale();
    // Swaps the factor applied earlier for the new one: going from 1 to 0.9 multiplies by 0.9, and
    // going back multiplies by 1 / 0.9.
    const float k = scale / shownScale_;
    transform().setLocalScale({s.x * k, s.y * k, s.z * k});
    shownScale_ = scale;
}

} // namespace engine
