/*
 * Gives callers a way to control and configure a tween they do not own. Each call first looks the
 * tween up through the shared life token, so on an empty handle or an ended tween it does nothing
 * or returns zero or false. The setters return the handle for chaining and write straight into the
 * tween's fields.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Assert.h"

#include <utility>

namespace engine {

TweenHandle::TweenHandle(Tween& tween) : tween_(&tween), life_(tween.lifeToken()) {}

// The token must be checked before tween_ is used: the pointer is never cleared and may refer to a
// tween that has been deleted.
Tween* TweenHandle::get() const {
    return life_ && life_->alive ? tween_ : nullptr;
}

// Used by the calls that move or stop the play head, which the sequence drives for nested tweens.
// The setters use get() and so accept nested tweens too.
Tween* TweenHandle::control() const {
    Tween* t = get();
    ENGINE_ASSERT(!t || !t->nested(), "a tween inside a sequence is controlled through the sequence");
    return t;
}

bool TweenHandle::isPlaying() const {
    const Tween* t = get();
    return t && t->playing();
}

void TweenHandle::pause() {
    if (Tween* t = control()) {
        t->setPaused(true);
    }
}

void TweenHandle::play() {
    if (Tween* t = control()) {
        t->setPaused(false);
    }
}

void TweenHandle::restart() {
    if (Tween* t = control()) {
        t->restart();
    }
}

void TweenHandle::complete() {
    if (Tween* t = control()) {
        t->complete();
    }
}

void TweenHandle::kill(bool complete) {
    if (Tween* t = control()) {
        t->kill(complete);
    }
}

float TweenHandle::elapsed() const {
    const Tween* t = get();
    return t ? t->elapsed() : 0.0f;
}

float TweenHandle::duration() const {
    const Tween* t = get();
    return t ? t->duration() : 0.0f;
}

int TweenHandle::completedLoops() const {
    const Tween* t = get();
    return t ? t->completedLoops() : 0;
}

TweenHandle& TweenHandle::ease(Ease ease) {
    if (Tween* t = get()) {
        t->ease_ = ease;
        // A curve takes precedence over the ease when progress is shaped, so a leftover one would
        // hide the new ease.
        t->curve_.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::overshoot(float overshoot) {
    if (Tween* t = get()) {
        t->easeShape_.overshoot = overshoot;
    }
    return *this;
}

TweenHandle& TweenHandle::elastic(float amplitude, float period) {
    if (Tween* t = get()) {
        t->easeShape_.amplitude = amplitude;
        t->easeShape_.period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::curve(AnimationCurve curve) {
    if (Tween* t = get()) {
        t->curve_ = std::move(curve);
    }
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    if (Tween* t = get()) {
        // Negative delays become 0, which keeps the span from starting below zero.
        t->delay_ = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    ENGINE_ASSERT(count == -1 || count >= 1, "loops are -1 (endless) or at least 1");
    if (Tween* t = get()) {
        t->loops_ = count;
        t->loopType_ = type;
    }
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
    if (Tween* t = get()) {
        t->unscaled_ = on;
    }
    return *this;
}

TweenHandle& TweenHandle::from() {
    if (Tween* t = get()) {
        // Must be set before the tween starts; seek() looks at the flag only until then.
        t->from_ = true;
    }
    return *this;
}

TweenHandle& TweenHandle::relative() {
    if (Tween* t = get()) {
        t->relative_ = true;
    }
    return *this;
}

TweenHandle& TweenHandle::target(const Object* target) {
    if (Tween* t = get()) {
        t->setTarget(target);
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (Tween* t = get()) {
        // Holds one callback, so a second call replaces the first.
        t->onComplete_ = std::move(fn);
    }
    return *this;
}

TweenHandle& TweenHandle::onUpdate(std::function<void()> fn) {
    if (Tween* t = get()) {
        t->onUpdate_ = std::move(fn);
    }
    return *this;
}

TweenHandle& TweenHandle::onStepComplete(std::function<void()> fn) {
    if (Tween* t = get()) {
        t->onStepComplete_ = std::move(fn);
    }
    return *this;
}

TweenHandle& TweenHandle::onKill(std::function<void()> fn) {
    if (Tween* t = get()) {
        // Also runs after a normal completion, because step() ends the tween with notification.
        t->onKill_ = std::move(fn);
    }
    return *this;
}

} // namespace engine
