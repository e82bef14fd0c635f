#pragma once

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

/// Weak handle to a tween: reads dead once the tween ended or was killed, and every call on a dead handle
/// does nothing. Options chain: `tweens::moveX(t, 3.0f, 0.5f).ease(Ease::OutBack).delay(0.2f)`. Set them
/// before the tween's first step; a tween inside a sequence is driven by it, so only the sequence's
/// handle may pause, play, restart, complete or kill it.
class TweenHandle {
public:
    TweenHandle() = default;
    /// A handle to `tween`.
    explicit TweenHandle(Tween& tween);

    /// The tween, or null once it ended.
    Tween* get() const;
    /// True until the tween ended or was killed.
    bool isActive() const { return get() != nullptr; }
    /// Active and not paused.
    bool isPlaying() const;
    /// Stops the play head where it is; the tween stays alive.
    void pause();
    /// Resumes a paused tween.
    void play();
    /// Rewinds to the start (delay included) and plays.
    void restart();
    /// Jumps to the end (of the current loop for endless loops), fires onComplete and ends.
    void complete();
    /// Ends the tween, jumping to its end first when `complete` is set; onKill runs either way.
    void kill(bool complete = false);
    /// Seconds played in the current loop; 0 for a dead handle.
    float elapsed() const;
    /// Seconds of one loop; 0 for a dead handle.
    float duration() const;
    /// Loops played to their end.
    int completedLoops() const;

    /// Shape of the progress; OutQuad unless set (sequences: Linear).
    TweenHandle& ease(Ease ease);
    /// How far the back shapes pull past their ends.
    TweenHandle& overshoot(float overshoot);
    /// Peak and period of the elastic shapes.
    TweenHandle& elastic(float amplitude, float period);
    /// Shapes the progress by a curve over 0..1 instead of an `Ease`.
    TweenHandle& curve(AnimationCurve curve);
    /// Seconds to wait before starting.
    TweenHandle& delay(float seconds);
    /// Plays `count` times (-1: endless), each loop after the first as `type` says.
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    /// Plays in real time, also while the time scale is 0.
    TweenHandle& unscaled(bool on = true);
    /// Starts at the given end value and goes to the current value instead.
    TweenHandle& from();
    /// Treats the end value as an offset from the start value.
    TweenHandle& relative();
    /// Ties the tween to an object (for a transform, its Entity): `TweenManager::kill(target)` ends
    /// it, and it ends silently (no callbacks, no more values) once the object is destroyed.
    TweenHandle& target(const Object* target);
    /// Called once when the last loop ends.
    TweenHandle& onComplete(std::function<void()> fn);
    /// Called after every step that applied a value.
    TweenHandle& onUpdate(std::function<void()> fn);
    /// Called each time a loop ends.
    TweenHandle& onStepComplete(std::function<void()> fn);
    /// Called when the tween ends for any reason but its target being destroyed.
    TweenHandle& onKill(std::function<void()> fn);

private:
    Tween* control() const;

    Tween* tween_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

} // namespace engine
