/*
 * Runs a progress value between 0 and 1 on a tween and hands its curve-shaped form to the derived
 * class through apply. A play starts at once when the component is active; otherwise pending_
 * carries the request to the next Update. Disabling or destroying kills the tween, whose callbacks
 * use this object.
 */
#include "engine/ui/Tweener.h"

#include "engine/tween/Tweens.h"

#include <cmath>

namespace engine {

void Tweener::play(bool forward) {
    forward_ = forward;
    if (!enabled()) {
        setEnabled(true);
    }
    if (isActiveAndEnabled()) {
        start();
    } else {
        pending_ = true;
    }
}

void Tweener::resetToBeginning() {
    tween_.kill();
    pending_ = false;
    sample(forward_ ? 0.0f : 1.0f);
}

void Tweener::replay() {
    forward_ = true;
    resetToBeginning();
    play(true);
}

void Tweener::replayNextFrame() {
    forward_ = true;
    resetToBeginning();
    setEnabled(true);
    // Set here as well as in OnEnable, so the play waits for Update even when the tweener was
    // already enabled.
    pending_ = true;
}

void Tweener::sample(float progress) {
    // The raw progress is stored, not the shaped one, so a later play resumes from the right
    // point.
    progress_ = progress;
    apply(curve.evaluate(progress));
}

void Tweener::copySettingsFrom(const Tweener& other) {
    curve = other.curve;
    duration = other.duration;
    delay = other.delay;
    style = other.style;
    ignoreTimeScale = other.ignoreTimeScale;
    onFinished = other.onFinished;
}

void Tweener::OnEnable() {
    // Started on the next update, so a tweener added at run time plays with the fields set after adding.
    pending_ = true;
}

void Tweener::OnDisable() {
    tween_.kill();
    pending_ = false;
}

void Tweener::OnDestroy() {
    tween_.kill();
}

void Tweener::Update() {
    if (pending_) {
        start();
    }
}

void Tweener::start() {
    pending_ = false;
    tween_.kill();
    const float goal = forward_ ? 1.0f : 0.0f;
    const bool once = style == Style::Once;
    if (!once) {
        // Repeating plays always run whole passes from the start of the direction.
        progress_ = forward_ ? 0.0f : 1.0f;
    }
    // A one-shot play takes time for the remaining part: forward from 0.25 with duration 2 lasts
    // 1.5 seconds.
    const float length = once ? duration * std::fabs(goal - progress_) : duration;
    tween_ =
        tweens::to<float>([this] { return progress_; }, [this](const float& p) { sample(p); }, goal, length)
            .ease(Ease::Linear)
            .delay(delay)
            .unscaled(ignoreTimeScale)
            .target(this);
    if (once) {
        tween_.onComplete([this] {
            // Disabling comes before the callback, so a play started inside onFinished is not
            // switched off again.
            setEnabled(false);
            if (onFinished) {
                onFinished();
            }
        });
    } else {
        tween_.loops(-1, style == Style::PingPong ? LoopType::Yoyo : LoopType::Restart);
    }
}

} // namespace engine
