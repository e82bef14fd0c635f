#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

/// How a tween with several loops plays each one after the first.
enum class LoopType {
    /// Every loop starts again from the start.
    Restart,
    /// Odd loops play backwards, so the tween goes out and back.
    Yoyo,
    /// Every loop continues from where the last one ended (value tweens only; sequences restart).
    Incremental,
};

/// Something that changes over time: a value tween or a sequence. The `TweenManager` owns the ones that
/// play on their own, a `Sequence` the ones inside it; everyone else holds a `TweenHandle`.
///
/// The play head runs over the delay, then over `loops` passes of `duration` seconds. Start values are
/// read when the delay is over (a `from` tween reads and shows its start on its first step), so a tween
/// made now continues from wherever its target is then. A zero-length tween applies its end value and
/// completes on its first step; loops do not repeat it.
class Tween {
public:
    Tween();
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    /// Seconds of one loop.
    float duration() const { return duration_; }
    /// Seconds played in the current loop, the delay not counted.
    float elapsed() const;
    /// Loops played to their end.
    int completedLoops() const { return completedLoopsAt(time_); }
    /// Delay plus every loop; infinite for endless loops.
    double span() const;
    /// False once the tween ended, was killed, or its sequence ended.
    bool alive() const { return life_->alive; }
    /// Alive, not paused, and (inside a sequence) the sequence is playing too.
    bool playing() const;
    /// True while inside a sequence, which drives it.
    bool nested() const { return parent_ != nullptr; }
    /// True once the start values were read: when the delay ended (for `from`, on the first step).
    bool started() const { return started_; }
    /// True when the tween plays in real time, ignoring the time scale.
    bool unscaled() const { return unscaled_; }
    /// The object whose tweens `TweenManager::kill(target)` ends, or null.
    const Object* target() const { return target_; }
    /// Watched by handles: it reads dead once the tween ends.
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

    /// One frame of a tween that plays on its own: ends silently when its target is gone, otherwise
    /// moves the play head by `dt` and ends after completing.
    void step(float dt);
    /// Moves the play head to `time` seconds (delay included, clamped to the span), applying the value
    /// there and firing onUpdate, onStepComplete for each loop end passed and onComplete at the end.
    void seek(double time);
    /// Ends the tween: `complete` jumps to the end first (firing what completion fires); onKill runs
    /// either way, unless the target is gone: then it ends silently.
    void kill(bool complete);
    /// Jumps to the end of the last loop (the current one for endless loops) and ends.
    void complete();
    /// Rewinds to the start, delay included, and plays.
    void restart();
    /// Pauses or resumes the play head.
    void setPaused(bool paused) { paused_ = paused; }
    /// Ties the tween to `target` (a Entity or a Component), or to nothing.
    void setTarget(const Object* target);

protected:
    /// Reads start values; called once, when the delay is over.
    virtual void begin() {}
    /// Applies the state at `progress` (eased, 0..1, possibly past the ends for back and elastic
    /// shapes) of loop `loop`. Double, so a long linear sequence lands its items on their exact times.
    virtual void render(double progress, int loop) = 0;
    /// Called when the tween ends, after its own onKill when `notify` is set.
    virtual void ended(bool notify);
    /// Sets the length of one loop.
    void setDuration(float seconds) { duration_ = seconds; }
    /// True when `from` was asked for: start at the given value and go to the current one.
    bool fromSet() const { return from_; }
    /// True when the end value is an offset from the start value.
    bool relativeSet() const { return relative_; }
    /// True when loops continue from each other.
    bool incremental() const { return loopType_ == LoopType::Incremental; }
    /// False once this tween or any sequence around it ended.
    bool running() const;

private:
    friend class TweenHandle;
    friend class Sequence;

    int completedLoopsAt(double time) const;
    double shaped(double fraction, int loop) const;
    bool targetLost() const;
    void end(bool notify);

    std::shared_ptr<LifeToken> life_;
    const Object* target_ = nullptr;
    std::shared_ptr<LifeToken> targetLife_;
    Tween* parent_ = nullptr;

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    EaseShape easeShape_{};
    std::optional<AnimationCurve> curve_;
    bool unscaled_ = false;
    bool from_ = false;
    bool relative_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool completed_ = false;
    int loopsDone_ = 0;
    double time_ = 0.0;

    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    std::function<void()> onKill_;
};

} // namespace engine
