#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineEntry.h"

#include <functional>

namespace engine {

/// Base of the waits a routine can `co_await`: records what the routine waits for and suspends it.
struct WaitAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

protected:
    static RoutineEntry& suspendOn(Routine::Handle h, WaitKind kind);
};

/// Waits the given seconds of scaled game time; never ends while the time scale is 0.
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

/// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
    float seconds;
};

/// Waits until the next frame's routine pass.
struct NextFrame : WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

/// Waits until after the next fixed (physics) step.
struct WaitForFixedUpdate : WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

/// Waits until the end of the current frame, after rendering.
struct WaitForEndOfFrame : WaitAwaiter {
    void await_suspend(Routine::Handle h) const;
};

/// Waits until the condition holds; it is tested once per frame, after Update.
struct WaitUntil : WaitAwaiter {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    std::function<bool()> condition;
};

/// Shorthand for `co_await NextFrame{}`.
inline NextFrame nextFrame() {
    return {};
}

} // namespace engine
