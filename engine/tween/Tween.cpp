/*
 * Runs a play head over a delay and a number of loops and turns its position into eased progress
 * for a subclass to render. step() advances by a frame and ends the tween after completion; seek()
 * does the real work: it calls begin() once, then render(), then the callbacks. complete() and
 * restart() are seeks to the end and the start. The life token marks the end, and later calls
 * check it first.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween() : life_(std::make_shared<LifeToken>()) {}

Tween::~Tween() {
    // Handles share this token and may outlive the tween; this stops them from following a dead
    // pointer.
    life_->alive = false;
}

float Tween::elapsed() const {
    if (time_ <= delay_ || duration_ <= 0.0f) {
        return 0.0f;
    }
    // At the very end fmod would wrap to 0, so the full duration is returned.
    if (completed_) {
        return duration_;
    }
    return static_cast<float>(std::fmod(time_ - delay_, static_cast<double>(duration_)));
}

double Tween::span() const {
    if (duration_ <= 0.0f) {
        return delay_;
    }
    if (loops_ < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay_ + static_cast<double>(duration_) * loops_;
}

void Tween::setTarget(const Object* target) {
    target_ = target;
    targetLife_ = target ? target->lifeToken() : nullptr;
}

// The token is tested first, because target_ must not be followed once the target is dead.
bool Tween::targetLost() const {
    // A target whose destruction is due at the end of this frame counts as gone already, so nothing
    // touches it in its last frame.
    return targetLife_ && (!targetLife_->alive || target_->destroyPending());
}

bool Tween::playing() const {
    return alive() && !paused_ && (!parent_ || parent_->playing());
}

bool Tween::running() const {
    return alive() && (!parent_ || parent_->running());
}

void Tween::step(float dt) {
    if (!alive()) {
        return;
    }
    if (targetLost()) {
        end(false);
        return;
    }
    if (paused_ || dt <= 0.0f) {
        return;
    }
    seek(time_ + dt);
    if (completed_ && alive()) {
        end(true);
    }
}

void Tween::seek(double time) {
    if (!running()) {
        return;
    }
    if (targetLost()) {
        end(false);
        return;
    }
    const double total = span();
    const double before = time_;
    const double t = std::clamp(time, 0.0, total);
    const bool starting = !started_;
    if (starting) {
        // A `from` tween skips this wait so that it can show its start value during the delay.
        if (t < delay_ && !from_) {
            time_ = t;
            return;
        }
        started_ = true;
        begin();
        if (!running()) {
            return;
        }
    } else if (t == before || (t < delay_ && before < delay_)) {
        time_ = t;
        return;
    }
    time_ = t;

    int loop = 0;
    double fraction = 0.0;
    if (t >= delay_) {
        if (duration_ <= 0.0f) {
            fraction = 1.0;
        } else {
            // Duration 2 with 3 loops: 5 seconds after the delay gives loop 2, fraction 0.5. At 6
            // seconds the check below turns loop 3 into loop 2 at fraction 1, so the end value
            // shows instead of a fresh start.
            const double played = (t - delay_) / duration_;
            const double whole = std::floor(played);
            loop = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max())));
            fraction = played - whole;
            if (loops_ >= 0 && loop >= loops_) {
                loop = loops_ - 1;
                fraction = 1.0;
            }
        }
    }
    // A callback may end the tween or move its play head (restart, complete); the rest of this move is
    // then out of date.
    const auto interrupted = [this, t] { return !running() || time_ != t; };
    render(shaped(fraction, loop), loop);
    if (interrupted()) {
        return;
    }
    if (onUpdate_) {
        onUpdate_();
        if (interrupted()) {
            return;
        }
    }
    const int done = completedLoopsAt(t);
    while (loopsDone_ < done) {
        ++loopsDone_;
        if (onStepComplete_) {
            onStepComplete_();
            if (interrupted()) {
                return;
            }
        }
    }
    // Moving backwards lowers the count, so replayed loops fire onStepComplete again.
    loopsDone_ = done;
    const bool wasCompleted = completed_;
    completed_ = t >= total;
    if (completed_ && !wasCompleted && onComplete_) {
        onComplete_();
    }
}

void Tween::kill(bool complete) {
    if (!alive()) {
        return;
    }
    if (targetLost()) {
        end(false);
        return;
    }
    if (complete) {
        this->complete();
    }
    // Does nothing if complete() already ended the tween, so onKill runs once.
    end(true);
}

void Tween::complete() {
    if (!alive()) {
        return;
    }
    if (loops_ < 0 && duration_ > 0.0f) {
        // Endless loops end with the loop in progress.
        loops_ = completedLoops() + 1;
    }
    seek(span());
    end(true);
}

void Tween::restart() {
    if (!alive()) {
        return;
    }
    paused_ = false;
    // A tween that has started keeps its start values, since begin() does not run again.
    seek(0.0);
}

void Tween::ended(bool) {}

int Tween::completedLoopsAt(double time) const {
    if (time < delay_) {
        return 0;
    }
    if (duration_ <= 0.0f) {
        return 1;
    }
    const double whole = std::floor((time - delay_) / duration_);
    const double cap = loops_ >= 0 ? loops_ : std::numeric_limits<int>::max();
    return static_cast<int>(std::min(whole, cap));
}

double Tween::shaped(double fraction, int loop) const {
    // In an odd yoyo loop, fraction 0.25 is evaluated at 0.75, before easing, so the way back
    // mirrors the way out.
    const double f = loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0 - fraction : fraction;
    if (curve_) {
        return curve_->evaluate(static_cast<float>(f));
    }
    return ease_ == Ease::Linear ? f : evaluateEase(ease_, static_cast<float>(f), easeShape_);
}

void Tween::end(bool notify) {
    if (!alive()) {
        return;
    }
    // Cleared before the callback, so a kill() from within onKill returns at once.
    life_->alive = false;
    if (notify && onKill_) {
        onKill_();
    }
    ended(notify);
}

} // namespace engine
