#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

/// A component that plays a configured from-to animation of its object on the tween manager: forward
/// (towards `to`) or backward (towards `from`), once, looping or ping-ponging. Enabling it plays it (from
/// the next frame, so fields set right after adding it count); finishing a one-shot play disables it
/// and runs `onFinished`. `curve` shapes the progress, 0..1 over 0..1.
class Tweener : public Component {
public:
    /// How a play repeats.
    enum class Style { Once, Loop, PingPong };

    /// Shapes the progress; values past 0..1 overshoot the ends.
    AnimationCurve curve = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Seconds for a whole play from one end to the other.
    float duration = 1.0f;
    /// Seconds before each play starts.
    float delay = 0.0f;
    /// How a play repeats.
    Style style = Style::Once;
    /// Plays in real time, also while the game is paused.
    bool ignoreTimeScale = true;
    /// Runs when a one-shot play reaches its end (the finish action).
    std::function<void()> onFinished;

    /// Plays towards the end value, from where it is now.
    void playForward() { play(true); }
    /// Plays back towards the start value, from where it is now.
    void playReverse() { play(false); }
    /// Plays in one direction; enables the tweener.
    void play(bool forward);
    /// Plays the other way from where it is now.
    void toggle() { play(!forward_); }
    /// Stops and jumps to the start of the current direction (the from value when going forward).
    void resetToBeginning();
    /// Jumps to the from value and plays forward.
    void replay();
    /// Jumps to the from value and plays forward from the next update, so fields set before then count.
    void replayNextFrame();
    /// Shows the animation at a progress, 0 at `from` and 1 at `to`, without playing.
    void sample(float progress);
    /// Progress now: 0 at `from`, 1 at `to`.
    float progress() const { return progress_; }
    /// True when the last play went towards `to`.
    bool playingForward() const { return forward_; }
    /// True while a play runs.
    bool isPlaying() const { return tween_.isActive(); }
    /// Takes the timing, curve, style and finish action of another tweener.
    void copySettingsFrom(const Tweener& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

protected:
    /// Shows the animation at a shaped progress (0 at from, 1 at to, may overshoot).
    virtual void apply(float shaped) = 0;

private:
    void start();

    TweenHandle tween_;
    float progress_ = 0.0f;
    bool forward_ = true;
    bool pending_ = false;
};

/// Replaces `old` with a fresh tweener of the same kind, ends, timing, curve and finish action, which
/// plays forward from its start; `old` is destroyed at the end of the frame.
template <class T>
T& rebuildTweener(T& old) {
    T& fresh = old.entity().template addComponent<T>();
    fresh.from = old.from;
    fresh.to = old.to;
    fresh.copySettingsFrom(old);
    old.setEnabled(false);
    destroy(&old);
    fresh.replay();
    return fresh;
}

} // namespace engine
